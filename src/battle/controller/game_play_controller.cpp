/*
 * Runs the battle's music, the pausing for boards, and the end. EndGame sets a flag and starts one
 * routine, which stops the music and then either settles the victory in Win or opens the defeat
 * board. Both end boards receive a callback to GiveExperience, which credits the heroes and passes
 * on where the player goes next. Opening a board sets the scale of game time to 0, and closing the
 * last one sets it back to 1.
 */
#include "battle/controller/game_play_controller.h"

#include "battle/controller/game_play_data.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/quest_value.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/victory_rewarded.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "foundation/time/time_game.h"
#include "foundation/ui/board_uis.h"
#include "platform/scene/random.h"
#include "screens/boards/end_boards.h"

namespace tg {
namespace {

constexpr float kEndDelay = 3;
constexpr float kSilenceBetweenTracks = 2;
// The tracks are numbered from 1, so 3 stands for sound_track_1 to sound_track_3.
constexpr int kBattleTracks = 3;

}  // namespace

void GamePlay_Controller::Describe(Fields& fields) {
  fields.Action<std::string>("OpenBoard", [this](const std::string& name) { OpenBoard(name); });
  fields.Action<std::string>("CloseBoard", [this](const std::string& name) { CloseBoard(name); });
}

void GamePlay_Controller::EndGame(bool victory, bool delay) {
  // The flag is set before the routine waits, so HasEnded is true at once and a second call, even
  // with the other result, does nothing.
  if (!std::exchange(endGame, true)) StartRoutine(IEEndGame(victory, delay));
}

void GamePlay_Controller::OpenBoard(std::string_view name) {
  OpenAndPause(name);
  AudioManager::Pause();
}

void GamePlay_Controller::CloseBoard(std::string_view name) {
  Board_UIs::Instance()->CloseBoard(name);
  // With two boards open, closing one leaves the battle paused.
  if (Board_UIs::Instance()->IsBoardOpening()) return;
  TimeGame::SetTimeScalePauseGame(1);
  AudioManager::UnPause();
}

Object& GamePlay_Controller::OpenAndPause(std::string_view name) {
  Object* board = Board_UIs::Instance()->OpenAndReturnBoard(name);
  // Checked before time is stopped, so a wrong name does not leave the battle paused.
  if (!board) Fail("the battle has no board '{}'", name);
  TimeGame::SetTimeScalePauseGame(0);
  return *board;
}

Routine GamePlay_Controller::IESound() {
  co_await Seconds(kSilenceBetweenTracks);
  while (true) {
    // From the picture's stream: this loop keeps real time, so a draw from the battle's own would
    // fall at a different point of the battle for every pause.
    const int track = CosmeticRandom().Int(1, kBattleTracks + 1);
    const float length = AudioManager::PlayMusicStatic(fmt::format("sound_track_{}", track));
    // Real time, because the music plays on while an end board or a pause holds game time at 0. A
    // track of 60 seconds is followed by the next after 62.
    co_await RealSeconds(length + kSilenceBetweenTracks);
  }
}

Routine GamePlay_Controller::IEEndGame(bool victory, bool delay) {
  // Game time, so a board opened during the delay holds the ending back until it is closed.
  if (delay) co_await Seconds(kEndDelay);
  // The end boards have the fanfare or the lament, and then quiet; no battle track comes back.
  music.Stop();
  AudioManager::PlayMusicStatic(nullptr);
  AudioManager::PlaySoundStatic(victory ? "victory" : "defeat");
  if (victory) {
    Win();
  } else {
    GetBoard<BoardDefeat>("BoardDefeat").Setup([this](auto next) { GiveExperience(next); });
  }
}

void GamePlay_Controller::Win() {
  const int stage = GameSetup::StageSelected();
  const GameLevel level = GameSetup::GetGameLevel();
  const int stars =
      GameSetup::GetStarsForVictory(GameSetup::kLives - GamePlay_Data::Instance()->Health());
  // A replay with fewer stars leaves the saved result alone.
  if (stars >= GameDatas::GetStarOfStage(stage, level))
    GameDatas::SetStarOfStage(stage, level, stars);
  // Only a win on the furthest stage opens another: with stage 5 current, winning 5 gives 6, while
  // winning 3 again changes nothing.
  if (stage >= GameDatas::StageCurrent()) GameDatas::SetStageCurrent(stage + 1);

  const std::vector<Gift> gifts = VictoryRewarded::Instance().GetGifts(stage, stars, level);
  // Credited before the board opens, so the reward does not depend on what the player does there.
  for (const Gift& gift : gifts) gift.Use();
  GetBoard<BoardVictory>("BoardVictory")
      .Setup(
          stars, [this](auto next) { GiveExperience(next); }, gifts);
  QuestValue::Raise(QuestValue::countStageWin);
}

void GamePlay_Controller::GiveExperience(std::function<void()> next) {
  const GamePlay_SpawnEnemies& waves = *GamePlay_SpawnEnemies::Instance();
  // The share of waves reached, rounded down: 100 for a victory at wave 7 of 15 gives 46. Every
  // unlocked hero gets the whole bonus, not a part of it. MaxWave must not be 0.
  const int bonus = GameSetup::ExpForVictory() * waves.Wave() / waves.MaxWave();
  std::vector<HeroExpGain> gains;
  for (const HeroID id : GameSetup::HeroesUsed()) {
    const HeroDatabase& hero = ResourcesData::Instance().GetHeroDatabase(id);
    if (!hero.Unlocked()) continue;
    // Noted before AddExp, so that the board gets the level and experience that the hero had
    // before the bonus.
    gains.push_back({&hero, hero.Level(), hero.Exp().current});
    hero.AddExp(bonus);
  }
  GetBoard<BoardHeroExp>("BoardHeroExp").Setup(gains, std::move(next));
}

}  // namespace tg
