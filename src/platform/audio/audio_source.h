#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace tg {

class AudioStream;

/// Plays one clip at a time, in real time.
class AudioSource : public Component {
 public:
  void OnDisable() override { Stop(); }

  /// Starts `clip` from its beginning, in place of whatever was playing. Null plays nothing.
  void Play(const AudioClip* clip);
  void Stop();
  void Pause();
  void UnPause();

  bool IsPlaying() const { return state == State::playing && !HasRunOut(); }
  bool IsPaused() const { return state == State::paused; }
  /// Seconds into the clip; 0 once it has ended or been stopped.
  float PlayPosition() const;

  const AudioClip* Clip() const { return clip; }
  bool Loop() const { return loop; }
  void SetLoop(bool value);
  float Volume() const { return volume; }
  void SetVolume(float value);

 private:
  enum class State { stopped, playing, paused };

  bool HasRunOut() const;
  /// Notes the position as of now, before something changes how it moves on.
  void Mark();

  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  State state = State::stopped;
  double markedAt = 0, markedPosition = 0;
  std::shared_ptr<AudioStream> stream;
};

}  // namespace tg
