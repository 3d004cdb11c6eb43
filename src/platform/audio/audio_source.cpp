/*
 * Works out the play position from a marked position plus the time since on Audio's clock, and
 * passes each change on to the stream if there is one.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_stream.h"

namespace tg {

void AudioSource::Play(const AudioClip* next) {
  Stop();
  clip = next;
  if (!clip) return;
  state = State::playing;
  markedAt = Audio::Now();
  stream = Audio::Start(*clip, volume, loop);
}

void AudioSource::Stop() {
  if (stream) stream->stopped = true;
  stream.reset();
  state = State::stopped;
  markedPosition = 0;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Marked before the state changes, because PlayPosition depends on the state.
  Mark();
  state = State::paused;
  if (stream) stream->paused = true;
}

void AudioSource::UnPause() {
  if (!IsPaused()) return;
  Mark();
  state = State::playing;
  if (stream) stream->paused = false;
}

float AudioSource::PlayPosition() const {
  if (IsPaused()) return markedPosition;
  return IsPlaying() ? std::fmod(markedPosition + Audio::Now() - markedAt, clip->length) : 0;
}

void AudioSource::SetLoop(bool value) {
  // Otherwise turning looping on would revive a sound that has ended.
  if (HasRunOut()) Stop();
  // Stores the wrapped position: 9 seconds into a looping 4-second clip becomes 1, leaving 3 to
  // play once looping is off.
  Mark();
  loop = value;
  if (stream) stream->loop = value;
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  if (stream) stream->volume = volume;
}

bool AudioSource::HasRunOut() const {
  return state == State::playing && !loop &&
         markedPosition + Audio::Now() - markedAt >= clip->length;
}

void AudioSource::Mark() {
  markedPosition = PlayPosition();
  markedAt = Audio::Now();
}

}  // namespace tg
