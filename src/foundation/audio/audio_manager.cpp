/*
 * Finds sounds by key, plays them on pooled players and cross-fades music. A key passes through
 * Find() to its pack, Played() is raised, and PlaySound() or PlayMusic() then takes an idle player
 * or adds one. Sounds and music have separate pools, so Clean() and Pause() can act on sounds and
 * leave music alone. Volumes are kept in SavePrefs, and are read again at each start of a sound
 * and in each frame of a fade.
 */
#include "foundation/audio/audio_manager.h"

#include <algorithm>

#include "foundation/save/save_prefs.h"
#include "platform/assets/fields.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace tg {
namespace {

constexpr float kRepeatSeconds = 0.1f;
constexpr float kCrossFadeSeconds = 1;
constexpr std::string_view kVolumeSoundKey = "VolumeSound", kVolumeMusicKey = "VolumeMusic";
constexpr float kDefaultVolumeSound = 1, kDefaultVolumeMusic = 0.3f;

}  // namespace

void AudioManager::CreateInstance() {
  if (!Instance()) Object::Create("AudioManager-System").Add<AudioManager>();
}

AudioSource* AudioManager::PlaySoundStatic(std::string_view keyName, bool overlap) {
  AudioManager* manager = Instance();
  if (!manager || keyName.empty()) return nullptr;
  if (!overlap) {
    if (std::ranges::count(manager->soundsPlaying, keyName) > 0) return nullptr;
    // The routine gets its own copy of the key, since it outlives this call and the caller's
    // characters may not. With a key started at 0 s, a call at 0.05 s returns null and one at 0.2
    // s plays, even if the first sound is still running.
    manager->StartRoutine(manager->SoundMachine(std::string(keyName)));
  }
  return PlaySoundStatic(Find(keyName));
}

AudioSource* AudioManager::PlaySoundStatic(const AudioPackClip* audioPackClip) {
  if (!Instance() || !audioPackClip) return nullptr;
  // Listeners run before the player starts.
  Played()(*audioPackClip);
  return &Instance()->PlaySound(audioPackClip->audioClip, audioPackClip->loop);
}

float AudioManager::PlayMusicStatic(std::string_view keyName) {
  const AudioPackClip* pack = Find(keyName);
  // An unknown key leaves the current music playing, unlike a null pack, which fades it out.
  // Find() also returns null while there is no manager, so the length is then 0.
  if (!pack) return 0;
  PlayMusicStatic(pack);
  return pack->audioClip.length;
}

void AudioManager::PlayMusicStatic(const AudioPackClip* audioPackClip) {
  if (!Instance()) return;
  if (!audioPackClip) return Instance()->PlayMusic(nullptr, false);
  Played()(*audioPackClip);
  Instance()->PlayMusic(&audioPackClip->audioClip, audioPackClip->loop);
}

void AudioManager::Pause() {
  if (!Instance()) return;
  for (AudioSource* player : Instance()->listPlayerSound) {
    // Sounds that do not loop are left to run out.
    if (player->Loop()) player->Pause();
  }
}

void AudioManager::UnPause() {
  if (!Instance()) return;
  for (AudioSource* player : Instance()->listPlayerSound) player->UnPause();
}

void AudioManager::UnLoop() {
  if (!Instance()) return;
  for (AudioSource* player : Instance()->listPlayerSound) player->SetLoop(false);
  for (AudioSource* player : Instance()->listPlayerMusic) player->SetLoop(false);
}

void AudioManager::Clean() {
  if (!Instance()) return;
  for (AudioSource* player : Instance()->listPlayerSound) player->Stop();
}

float AudioManager::VolumeSound() {
  return SavePrefs::GetFloat(kVolumeSoundKey, kDefaultVolumeSound);
}

void AudioManager::SetVolumeSound(float volume) {
  if (Instance()) {
    for (AudioSource* player : Instance()->listPlayerSound) player->SetVolume(volume);
  }
  // Saved even without a manager, so players started later pick the volume up through
  // VolumeSound().
  SavePrefs::SetFloat(kVolumeSoundKey, volume);
}

float AudioManager::VolumeMusic() {
  return SavePrefs::GetFloat(kVolumeMusicKey, kDefaultVolumeMusic);
}

void AudioManager::SetVolumeMusic(float volume) {
  if (Instance()) {
    for (AudioSource* player : Instance()->listPlayerMusic) player->SetVolume(volume);
  }
  SavePrefs::SetFloat(kVolumeMusicKey, volume);
}

Signal<const AudioPackClip&>& AudioManager::Played() {
  struct PlayedSignal : Signal<const AudioPackClip&> {};
  return PerRun<PlayedSignal>();
}

void AudioManager::Describe(Fields& fields) {
  fields.Optional("listPackAudioClip", listPackAudioClip);
}

void AudioManager::OnCreate() {
  SingletonPersistent::OnCreate();
  // A component that is not the instance leaves here, before it makes parents for players or
  // listens for scene changes.
  if (Instance() != this) return;

  soundParent = &Object::Create("SoundParent", &Owner());
  musicParent = &Object::Create("MusicParent", &Owner());
  // A list given in content limits which keys exist; without one, every baked pack is available.
  if (listPackAudioClip.empty()) {
    for (const AudioPackClip& pack : AudioPackClip::All()) listPackAudioClip.push_back(&pack);
  }
  for (const AudioPackClip* pack : listPackAudioClip) {
    // emplace() keeps the first pack of a repeated name. The map's keys are views into the packs'
    // names, so the packs must outlive this map.
    if (!dictionaryAudioClip.emplace(pack->name, pack).second) {
      Log::Error("Exist key {}", pack->name);
    }
  }
  Scene::Unloaded().Add(this, Clean);
}

const AudioPackClip* AudioManager::Find(std::string_view keyName) {
  if (const AudioManager* manager = Instance()) {
    const auto found = manager->dictionaryAudioClip.find(keyName);
    if (found != manager->dictionaryAudioClip.end()) return found->second;
  }
  Log::Error("Not exist key {}", keyName);
  return nullptr;
}

AudioSource& AudioManager::GetAudioFree(Players& players, Object& parent) {
  for (AudioSource* player : players) {
    // A paused player still belongs to its sound, which UnPause() will resume, so it is not given
    // away.
    if (!player->IsPlaying() && !player->IsPaused()) return *player;
  }
  // The pool grows to the largest number of players needed at once and never shrinks.
  return *players.emplace_back(&parent.Add<AudioSource>());
}

AudioSource& AudioManager::PlaySound(const AudioClip& audioClip, bool loop, float volumeScale) {
  AudioSource& player = GetAudioFree(listPlayerSound, *soundParent);
  player.SetLoop(loop);
  player.SetVolume(VolumeSound() * volumeScale);
  player.Play(&audioClip);
  return player;
}

void AudioManager::PlayMusic(const AudioClip* audioClip, bool loop) {
  // The track that is still playing keeps its player, so the new one gets another and both can
  // sound during the fade. A null clip takes a player in the same way, which makes the fade-out an
  // ordinary change of track.
  AudioSource& player = GetAudioFree(listPlayerMusic, *musicParent);
  player.SetLoop(loop);
  // Silent from the start, so that nothing is heard at full volume before the fade sets its first
  // level.
  player.SetVolume(0);
  player.Play(audioClip);
  StartRoutine(SmoothChangeMusic(&player));
}

Routine AudioManager::SmoothChangeMusic(Handle<AudioSource> player) {
  // The member holds the newest player from here on, while `old` remains this fade's own. The
  // first track has no old player and simply fades in.
  const Handle<AudioSource> old = std::exchange(oldPlayerMusic, player);
  // An old player that is idle may be given the newest track, now or in the course of the fade.
  const auto isLeaving = [&] { return old && old.Get() != oldPlayerMusic.Get(); };
  for (float level = 0; level < 1;) {
    // Real time keeps the fade independent of the game's speed. With steps of 0.25 s the levels
    // are 0.25, 0.5, 0.75 and 1; at a music volume of 0.3 the first step gives the new track 0.075
    // and the old one 0.225.
    level = std::min(level + Clock::RealStep() / kCrossFadeSeconds, 1.f);
    player->SetVolume(level * VolumeMusic());
    if (isLeaving()) old->SetVolume((1 - level) * VolumeMusic());
    co_await NextFrame();
  }
  if (isLeaving()) old->Stop();
}

Routine AudioManager::SoundMachine(std::string keyName) {
  // Holds the keys started lately, not those still sounding: a key leaves after the wait, however
  // long its clip is.
  soundsPlaying.push_back(keyName);
  co_await RealSeconds(kRepeatSeconds);
  std::erase(soundsPlaying, keyName);
}

}  // namespace tg
