/*
 * Starts sounds and music through AudioManager's static calls, lets time pass with Wait, then
 * checks which players still sound, at what position and how loud. A sound is followed through the
 * AudioSource its call returns or through the sound log. The music call returns a number instead,
 * so music players are looked up in the scene. Some tests set the clock's scale to 0 to prove that
 * an interval runs on real time.
 */
#include "foundation/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "foundation/save/save_prefs.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "support/sound_log.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioManagerTest : public GameTest {
 protected:
  // Players that have gone quiet can remain in the scene, hence the filter. The order of the
  // children is kept, and the cross-fade test relies on it to tell the outgoing track from the
  // incoming one.
  static std::vector<AudioSource*> PlayingMusic() {
    auto players = Scene::Root().Find("MusicParent")->AllInChildren<AudioSource>();
    std::erase_if(players, [](AudioSource* player) { return !player->IsPlaying(); });
    return players;
  }

  static AudioSource* PlayLoop() { return AudioManager::PlaySoundStatic("ambience_wind"); }

  SoundLog sounds;
};

TEST_F(AudioManagerTest, SkipsAKeyRepeatedWithinATenthOfASecondOfRealTime) {
  Clock::SetScale(0);
  EXPECT_TRUE(AudioManager::PlaySoundStatic("click_ui"));
  EXPECT_FALSE(AudioManager::PlaySoundStatic("click_ui"));
  EXPECT_TRUE(AudioManager::PlaySoundStatic("door_open"));
  Wait(0.08);
  EXPECT_FALSE(AudioManager::PlaySoundStatic("click_ui"));
  // The third argument gets a sound past the repeat limit.
  EXPECT_TRUE(AudioManager::PlaySoundStatic("click_ui", true));
  Wait(0.04);
  // This is 0.12 s after the first click but only 0.04 s after the forced one, so a forced play
  // does not start the tenth of a second again.
  EXPECT_TRUE(AudioManager::PlaySoundStatic("click_ui"));
  EXPECT_THAT(sounds.Take(), ElementsAre("click_ui", "door_open", "click_ui", "click_ui"));
}

TEST_F(AudioManagerTest, AnUnknownKeyIsAnErrorThatLeavesTheMusicOn) {
  EXPECT_GT(AudioManager::PlayMusicStatic("sound_track_1"), 60);
  EXPECT_EQ(AudioManager::PlayMusicStatic("no_tune"), 0);
  EXPECT_FALSE(AudioManager::PlaySoundStatic("no_noise"));
  // The repeat fails too but logs nothing, so three failed calls leave two errors.
  EXPECT_FALSE(AudioManager::PlaySoundStatic("no_noise"));
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_THAT(TakeLog(), ElementsAre("Not exist key no_tune", "Not exist key no_noise"));
  // Longer than the one-second fade, so music that the failed call had begun to fade out would be
  // gone by now.
  Wait(2);
  EXPECT_EQ(PlayingMusic().size(), 1);
}

TEST_F(AudioManagerTest, ReusesFinishedPlayersButNotPausedOnes) {
  AudioSource* loop = PlayLoop();
  AudioSource* door = AudioManager::PlaySoundStatic("door_open");
  AudioManager::Pause();
  // Pause leaves the one-shot door sound running. It ends during the next wait and frees its
  // player, while the loop, paused at 0, keeps its own.
  EXPECT_TRUE(door->IsPlaying());
  Wait(3);
  EXPECT_EQ(AudioManager::PlaySoundStatic("click_ui"), door);

  AudioManager::UnPause();
  Wait(1);
  AudioManager::Pause();
  Wait(1);
  AudioManager::UnPause();
  Wait(0.5);
  // Only unpaused time moves the loop: 1 s between the two pauses and 0.5 s after the last gives
  // 1.5. The 3 s and 1 s spent paused add nothing.
  EXPECT_NEAR(loop->PlayPosition(), 1.5, 1e-3);
}

TEST_F(AudioManagerTest, ALoopWrapsWaitsOutAGlobalPauseAndEndsOnceUnlooped) {
  AudioSource* loop = PlayLoop();
  const float length = loop->Clip()->length;
  Wait(length + 1);
  Audio::SetPaused(true);
  Wait(5);
  Audio::SetPaused(false);
  // The loop has wrapped once and stands 1 s into the clip, as the 5 s global pause did not move
  // it. Unlooping lets this round finish instead of cutting it off.
  AudioManager::UnLoop();
  Wait(1);
  EXPECT_NEAR(loop->PlayPosition(), 2, 0.02);
  // Position 2 plus length - 1.9 is 0.1 s past the end of the clip.
  Wait(length - 1.9);
  EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(AudioManagerTest, CrossFadesInASecondOfRealTimeAtTheVolumeOfTheMoment) {
  Clock::SetScale(0);
  AudioManager::PlayMusicStatic("sound_track_1");
  Wait(2);
  AudioManager::PlayMusicStatic("sound_track_2");
  Wait(0.24);
  const auto players = PlayingMusic();
  ASSERT_EQ(players.size(), 2);
  // After about a quarter of the fade the old track has three quarters of the music volume, 0.3,
  // and the new one has the rest. The 0.01 tolerance covers 0.24 s standing for 0.25.
  EXPECT_NEAR(players[0]->Volume(), 0.75 * 0.3, 0.01);
  EXPECT_NEAR(players[1]->Volume(), 0.25 * 0.3, 0.01);

  // Changed in mid-fade. The fade must end at the new 0.8, not at the volume that held when it
  // began.
  AudioManager::SetVolumeMusic(0.8f);
  Wait(0.8);
  EXPECT_THAT(PlayingMusic(), ElementsAre(players[1]));
  EXPECT_FLOAT_EQ(players[1]->Volume(), 0.8f);

  // A null key fades the music out with nothing to follow it.
  AudioManager::PlayMusicStatic(nullptr);
  Wait(1.04);
  EXPECT_TRUE(PlayingMusic().empty());
}

TEST_F(AudioManagerTest, AnEarlierFadeNeverStopsTheNewestTrack) {
  AudioManager::PlayMusicStatic("sound_track_1");
  AudioManager::PlayMusicStatic(nullptr);
  Wait(2);
  AudioManager::PlayMusicStatic("sound_track_2");
  Wait(0.5);
  // Comes halfway through the fade to the second track, so two fades overlap. Once both have run
  // out, only the newest track may be left.
  AudioManager::PlayMusicStatic("sound_track_3");
  Wait(2);
  ASSERT_EQ(PlayingMusic().size(), 1);
  EXPECT_EQ(PlayingMusic()[0]->Clip()->file.stem(), "sound_track_3");
}

TEST_F(AudioManagerTest, TheSoundVolumeAppliesAtOnceAndIsSaved) {
  AudioSource* loop = PlayLoop();
  AudioManager::SetVolumeSound(0.5f);
  EXPECT_FLOAT_EQ(loop->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(AudioManager::PlaySoundStatic("click_ui")->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(SavePrefs::GetFloat("VolumeSound"), 0.5f);
}

TEST_F(AudioManagerTest, ANewSceneStopsSoundsButNotMusic) {
  AudioManager::PlayMusicStatic("sound_track_1");
  AudioSource* loop = PlayLoop();
  Scene::LoadNow("Empty");
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_EQ(PlayingMusic().size(), 1);
}

TEST_F(AudioManagerTest, ASounderPlaysOnEveryEnablingAndNamesAMissingSound) {
  Object& object = Spawn("Sounder: {clip: door_open}");
  object.SetActive(false);
  // Spawning played the sound once and this plays it again. The log shows both, although the test
  // waits nowhere in between.
  object.SetActive(true);
  EXPECT_THAT(sounds.Take(), ElementsAre("door_open", "door_open"));
  EXPECT_THAT(ErrorOf([] { Spawn("Sounder: {clip: door_ajar}"); }),
              HasSubstr("test.yaml:1: there is no sound 'door_ajar'"));
}

}  // namespace
}  // namespace tg
