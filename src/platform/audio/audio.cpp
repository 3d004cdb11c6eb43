/*
 * Mixes decoded streams into one output device and keeps the clock that sounds are timed by. Start
 * wraps a clip in an AudioStream and hands it to the Mixer, whose channel pulls samples from it on
 * SDL's audio thread until it is over; Limit then runs on the summed mix. Pause times are kept
 * outside the mixer, so the clock also works without a device.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/audio/audio_stream.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/scene/clock.h"

namespace tg {
namespace {

constexpr int kBufferFrames = 1024;
constexpr float kLimiterCeiling = 0.95f;
// Applied once per sample with both channels counted, so 1 / 17640 gives the peak a decay time of
// 0.2 seconds.
constexpr float kLimiterRecovery = 1 / (0.2f * AudioStream::kSampleRate * AudioStream::kChannels);

std::span<float> Samples(void* bytes, int size) {
  return {static_cast<float*>(bytes), size / sizeof(float)};
}

/// SDL_mixer streams only one track at a time, and stops all sound while it loads any other. So
/// each of its channels plays endless silence here, which an effect replaces with a stream.
class Mixer {
 public:
  Mixer() { Mix_SetPostMix(Limit, this); }

  // Closing the device ends the callbacks before the members they use are destroyed.
  ~Mixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(std::shared_ptr<AudioStream> stream) {
    const auto isFree = [](const Channel& channel) { return channel.stream->IsOver(); };
    const int index = std::ranges::find_if(channels, isFree) - channels.begin();
    if (index == std::ssize(channels)) {
      channels.emplace_back();
      Mix_AllocateChannels(std::max(index + 1, MIX_CHANNELS));
    }
    // Halting takes the old effect off, so the audio thread is done with the old stream.
    Mix_HaltChannel(index);
    channels[index] = {this, std::move(stream)};
    Mix_PlayChannel(index, &silence, -1);
    Mix_RegisterEffect(index, Fill, nullptr, &channels[index]);
  }

  std::atomic<bool> paused = false;

 private:
  struct Channel {
    const Mixer* mixer = nullptr;
    std::shared_ptr<AudioStream> stream;
  };

  static void Fill(int, void* bytes, int size, void* context) {
    const Channel& channel = *static_cast<Channel*>(context);
    channel.stream->Fill(Samples(bytes, size), channel.mixer->paused);
  }

  /// Turns the whole mix down for a moment when a crowd of sounds would clip.
  static void Limit(void* context, Uint8* bytes, int size) {
    float& peak = static_cast<Mixer*>(context)->peak;
    for (float& sample : Samples(bytes, size)) {
      // The peak rises at once and decays slowly, but not below the ceiling, so quiet sound is
      // multiplied by 1. A lone sample of 1.9 is scaled by 0.95 / 1.9 = 0.5, and full volume is
      // back after about 0.14 seconds.
      peak = std::max({peak * (1 - kLimiterRecovery), std::abs(sample), kLimiterCeiling});
      sample *= kLimiterCeiling / peak;
    }
  }

  std::vector<Uint8> zeros =
      std::vector<Uint8>(sizeof(float) * kBufferFrames * AudioStream::kChannels);
  Mix_Chunk silence{0, zeros.data(), static_cast<Uint32>(zeros.size()), MIX_MAX_VOLUME};
  // A deque, since growing at the end leaves its elements in place while the audio thread holds
  // pointers to them.
  std::deque<Channel> channels;
  float peak = 0;
};

struct Output {
  std::optional<Mixer> mixer;
  std::optional<double> pausedAt;
  double timePaused = 0;
};

}  // namespace

void Audio::OpenDevice() {
  Output& output = PerRun<Output>();
  if (output.mixer) return;
  if (Mix_OpenAudioDevice(AudioStream::kSampleRate, AUDIO_F32SYS, AudioStream::kChannels,
                          kBufferFrames, nullptr, 0) != 0) {
    return Log::Warning("Playing without sound: {}", Mix_GetError());
  }
  // A pause may have begun before there was a device.
  output.mixer.emplace().paused = IsPaused();
}

void Audio::SetPaused(bool paused) {
  // A repeated pause would overwrite pausedAt, and a repeated resume would read an empty optional.
  if (paused == IsPaused()) return;
  Output& output = PerRun<Output>();
  if (paused) {
    output.pausedAt = Clock::RealNow();
  } else {
    output.timePaused += Clock::RealNow() - *output.pausedAt;
    output.pausedAt.reset();
  }
  if (output.mixer) output.mixer->paused = paused;
}

bool Audio::IsPaused() { return PerRun<Output>().pausedAt.has_value(); }

// Paused at 10 and resumed at 14, this gives 10 throughout the pause and 11 at real time 15.
double Audio::Now() {
  const Output& output = PerRun<Output>();
  return output.pausedAt.value_or(Clock::RealNow()) - output.timePaused;
}

std::shared_ptr<AudioStream> Audio::Start(const AudioClip& clip, float volume, bool loop) {
  std::optional<Mixer>& mixer = PerRun<Output>().mixer;
  if (!mixer) return nullptr;
  auto stream = std::make_shared<AudioStream>(clip.file, volume, loop);
  mixer->Play(stream);
  return stream;
}

}  // namespace tg
