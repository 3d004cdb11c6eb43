#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace tg {

/// One playing of a clip. The game sets the controls, and the audio thread opens the file and
/// decodes it a little at a time, so no frame waits for a sound and no sound lies in memory.
class AudioStream {
 public:
  static constexpr int kSampleRate = 44100, kChannels = 2;

  AudioStream(std::filesystem::path file, float volume, bool loop);
  ~AudioStream();

  /// Overwrites `samples` (left, right, left...) with the next stretch. A change of the controls
  /// is spread over the stretch, since a jump would click.
  void Fill(std::span<float> samples, bool allPaused = false);
  bool IsOver() const { return over; }

  std::atomic<float> volume;
  std::atomic<bool> loop, paused = false, stopped = false;

 private:
  bool Open();
  void Decode(std::span<float> samples);

  std::filesystem::path file;
  std::unique_ptr<OggVorbis_File> decoder;
  float gain = 0;
  std::atomic<bool> over = false;
};

}  // namespace tg
