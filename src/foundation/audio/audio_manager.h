#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/audio/audio_pack_clip.h"
#include "foundation/util/singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/base/signal.h"

namespace tg {

/// Plays every sound and all music, on players that are reused. Before it is created, nothing
/// plays.
class AudioManager : public SingletonPersistent<AudioManager> {
 public:
  static void CreateInstance();

  /// Null if the key was started within the last 0.1 s of real time and `overlap` is false, or if
  /// it names no sound, which is logged as an error.
  static AudioSource* PlaySoundStatic(std::string_view keyName, bool overlap = false);
  /// Plays however lately it last did. Null plays nothing.
  static AudioSource* PlaySoundStatic(const AudioPackClip* audioPackClip);

  /// Cross-fades to a track and returns its length in seconds.
  static float PlayMusicStatic(std::string_view keyName);
  /// Null fades the music out.
  static void PlayMusicStatic(const AudioPackClip* audioPackClip);

  /// Holds and resumes the looping sounds; `Audio::SetPaused` holds everything.
  static void Pause();
  static void UnPause();
  static void UnLoop();
  /// Stops every sound, as each change of scene does. Music goes on.
  static void Clean();

  static float VolumeSound();
  static void SetVolumeSound(float volume);
  static float VolumeMusic();
  static void SetVolumeMusic(float volume);

  /// Raised for each sound or track that starts.
  static Signal<const AudioPackClip&>& Played();

  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  using Players = std::vector<Handle<AudioSource>>;

  static const AudioPackClip* Find(std::string_view keyName);
  static AudioSource& GetAudioFree(Players& players, Object& parent);

  AudioSource& PlaySound(const AudioClip& audioClip, bool loop, float volumeScale = 1);
  void PlayMusic(const AudioClip* audioClip, bool loop);
  Routine SmoothChangeMusic(Handle<AudioSource> player);
  Routine SoundMachine(std::string keyName);

  std::vector<const AudioPackClip*> listPackAudioClip;
  std::map<std::string_view, const AudioPackClip*> dictionaryAudioClip;
  Handle<Object> soundParent, musicParent;
  Players listPlayerSound, listPlayerMusic;
  std::vector<std::string> soundsPlaying;
  Handle<AudioSource> oldPlayerMusic;
};

}  // namespace tg
