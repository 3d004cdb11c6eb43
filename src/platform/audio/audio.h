#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace tg {

class AudioStream;

/// The sound output. It is silent until a device is opened, and the game goes the same way with or
/// without one: what is playing, and how far along, is told by the clock alone.
class Audio {
 public:
  /// Makes the rest of this run audible, or warns that it can't. Needs no further calls.
  static void OpenDevice();

  /// Holds every sound and all music where they are.
  static void SetPaused(bool paused);
  static bool IsPaused();

  /// Real time, less what was spent paused.
  static double Now();

 private:
  friend class AudioSource;

  /// Null while there is no device.
  static std::shared_ptr<AudioStream> Start(const AudioClip& clip, float volume, bool loop);
};

}  // namespace tg
