/*
 * Decodes an Ogg file stretch by stretch as Fill is called, opening it on the first call, and
 * ramps the gain from the last stretch's level to the one now wanted.
 */
#include "platform/audio/audio_stream.h"

#include <algorithm>
#include <cmath>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace tg {

AudioStream::AudioStream(std::filesystem::path file, float volume, bool loop)
    : volume(volume), loop(loop), file(std::move(file)) {}

AudioStream::~AudioStream() {
  if (decoder) ov_clear(decoder.get());
}

void AudioStream::Fill(std::span<float> samples, bool allPaused) {
  std::ranges::fill(samples, 0.f);
  // Read once, so that a stop arriving during this call still gets its fade in the next.
  const bool ending = stopped, held = ending || paused || allPaused;
  const float target = held ? 0 : volume.load();
  if (!decoder && !over) {
    over = !Open();
    gain = target;
  }
  // A newly held stream decodes one more stretch to fade out over, then keeps its place in the
  // file.
  if (!over && !(held && gain == 0)) Decode(samples);

  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] *= std::lerp(gain, target, static_cast<float>(i) / samples.size());
  }
  gain = target;
  if (ending) over = true;
}

bool AudioStream::Open() {
  auto opened = std::make_unique<OggVorbis_File>();
  if (ov_fopen(file.c_str(), opened.get()) != 0) return false;
  decoder = std::move(opened);
  // On a mismatch the decoder is kept, so the destructor still clears it.
  return ov_info(decoder.get(), -1)->channels == kChannels;
}

void AudioStream::Decode(std::span<float> samples) {
  for (bool rewound = false; !samples.empty();) {
    float** channels = nullptr;
    const long frames =
        ov_read_float(decoder.get(), &channels, samples.size() / kChannels, nullptr);
    if (frames <= 0) {
      // A second failure straight after rewinding ends the stream, or a file without samples would
      // loop forever.
      if (!loop || rewound || ov_pcm_seek(decoder.get(), 0) != 0) {
        over = true;
        return;
      }
      rewound = true;
      continue;
    }
    for (long i = 0; i < frames * kChannels; ++i) {
      samples[i] = channels[i % kChannels][i / kChannels];
    }
    samples = samples.subspan(frames * kChannels);
    rewound = false;
  }
}

}  // namespace tg
