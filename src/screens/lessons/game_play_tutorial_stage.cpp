/*
 * Scripts the lessons of the first battles. OnStart picks one coroutine by the selected stage, and
 * it strings together talks, hand-sent enemies and the steps of the handles, each awaited before
 * the next. IEHoldWaves comes first and forbids calling waves; IECallWave allows it again, has the
 * player call one, and saves the lesson as done. OnFrame cuts a running lesson short when the
 * battle ends.
 */
#include "screens/lessons/game_play_tutorial_stage.h"

#include "battle/camera/camera_views.h"
#include "battle/controller/game_play_controller.h"
#include "battle/map/map.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "foundation/save/save_prefs.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/popup_uis.h"
#include "foundation/util/extensions.h"
#include "screens/lessons/character_talk.h"

namespace tg {
namespace {

GamePlay_SpawnEnemies& Waves() { return *GamePlay_SpawnEnemies::Instance(); }
bool IsFieldClear() { return Waves().EnemiesCount() == 0; }
bool IsSecondWave() { return Waves().Wave() >= 2; }

std::string FlagOf(int stage) { return fmt::format("CleanStagePlay{}", stage); }
// Towers are placed by object name: 0 gives "TowerPlacement (0)". The map must have objects of
// just these names.
std::string PlacementName(int number) { return fmt::format("TowerPlacement ({})", number); }

}  // namespace

bool GamePlay_Tutorial_Stage::IsCleanStage(int stage) {
  return SavePrefs::GetInt(FlagOf(stage)) == 1;
}

void GamePlay_Tutorial_Stage::CleanStage(int stage) { SavePrefs::SetInt(FlagOf(stage), 1); }

void GamePlay_Tutorial_Stage::Describe(Fields& fields) { fields.Required("heroTalk", heroTalk); }

void GamePlay_Tutorial_Stage::OnStart() {
  const int stage = GameSetup::StageSelected();
  // The last branch below takes whatever is neither 1 nor 2, so this limit is what keeps later
  // stages out. With kLessons at 4, stage 4 would run the third lesson.
  if (GameDatas::WorldCurrent() != 1 || stage > kLessons || IsCleanStage(stage)) return;
  lesson = StartRoutine(stage == 1 ? IEStage1() : stage == 2 ? IEStage2() : IEStage3());
}

// Once the battle has ended there is no gold to be given, so a hint could never be followed.
void GamePlay_Tutorial_Stage::OnFrame() {
  if (!lesson.IsRunning() || !GamePlay_Controller::HasEnded()) return;
  Owner().SetActive(false);
  heroTalk->Off();
  // A bubble or hint that is cut off never gets to restore the time, so EndHint does it here,
  // along with the camera and the controls.
  Game_Tutorial_Base::EndHint();
}

Routine GamePlay_Tutorial_Stage::IEStage1() {
  GamePlay_Controller::Instance()->OpenBoard("BoardStory");
  co_await IEHoldWaves();
  co_await Camera_View::ViewIn({5, 2, 0}, 1, 0.8f);
  // The wait follows each enemy, the last one too, so the camera stays here for 5 times 0.5, or
  // 2.5 seconds.
  co_await IECallEnemies(EnemyID::enemy0, 5, 0.5f);
  co_await Camera_View::ViewOut(Vec3(0), 1);
  co_await Talk("introduce");
  co_await Talk("buildTower");
  co_await IEBuild("buildTowerWizard", 0, TowerID::wizard);

  co_await Until(IsFieldClear);
  co_await IECallEnemies(EnemyID::enemy0, 5, 0.5f);
  // A single enemy, but its 6 seconds of spacing still pass. With the 4 below, the archer's talk
  // comes 10 seconds after it.
  co_await IECallEnemies(EnemyID::enemy2, 1, 6);
  co_await Seconds(4);
  co_await IEBuild("buildTowerArcher", 8, TowerID::archer);

  co_await Until(IsFieldClear);
  co_await IECallEnemies(EnemyID::enemy0, 5, 0.5f);
  co_await IECallEnemies(EnemyID::enemy1, 10, 0.5f);
  // Placement 0 holds the wizard built above. If it is empty or its tower is at the top level, the
  // step ends after the talk.
  co_await IEUpgrade(0);

  co_await Until(IsFieldClear);
  co_await Seconds(1);
  co_await Talk("startWave");
  co_await IECallWave(0.5f);
}

Routine GamePlay_Tutorial_Stage::IEStage2() {
  constexpr float kBeforeExit = 3;
  co_await IEHoldWaves();
  co_await Talk("useItemSunflower");
  // Takes the first path of a random road and aims 3 short of its end: on a lane of length 20, the
  // sunflower goes at 17.
  const Path lane = Extensions::RandomValue(Map::GetPaths(PathType::road)).front();
  co_await Require<GamePlay_Tutorial_ItemHandle>()->UseItem(
      Extensions::GetPositionAtDistance(lane.Points(), lane.Length() - kBeforeExit));
  co_await Seconds(5);
  co_await IEBuild("buildTowerArcher2", 1, TowerID::archer);
  co_await IECallWave(0.5f);

  // IECallWave has already saved the lesson, so a player who leaves from here on won't see it
  // again.
  co_await Until(IsSecondWave);
  co_await IEBuild("buildTowerWizard", 0, TowerID::wizard);
  co_await IEUpgrade(0);
  co_await Seconds(1);
  co_await Talk("attackObject");
  co_await Require<GamePlay_Tutorial_ObjectHandle>()->Attack("Bush 1 (54)");
}

Routine GamePlay_Tutorial_Stage::IEStage3() {
  co_await IEHoldWaves();
  co_await Seconds(0.5f);
  co_await IECallWave(0);
  co_await Seconds(1);
  co_await IEBuild("buildTowerWizard", 1, TowerID::wizard);
  co_await Seconds(5);
  // The number must be that of the wizard above, as the upgrade finds its tower by placement
  // alone.
  co_await IEUpgrade(1);

  co_await Until(IsSecondWave);
  co_await Seconds(1);
  co_await IEBuild("buildTowerGuard", 2, TowerID::guard);
}

/// Ends once the player has a clear view of the map.
Routine GamePlay_Tutorial_Stage::IEHoldWaves() {
  // Stays off until IECallWave, so a lesson that holds the waves has to get there.
  Waves().canCallDirection = false;
  co_await NextFrame();
  co_await Until([] {
    return Camera_ViewStart::Instance()->complete && !Board_UIs::Instance()->IsBoardOpening() &&
           !Popup_UIs::IsPopupOpening();
  });
}

Routine GamePlay_Tutorial_Stage::IECallEnemies(EnemyID enemyID, int count, float space) {
  for (int i = 0; i < count; ++i) {
    Waves().Send(enemyID, 0, 0);
    co_await Seconds(space);
  }
}

Routine GamePlay_Tutorial_Stage::IEBuild(std::string_view talk, int placement, TowerID towerID) {
  co_await Talk(talk);
  co_await Require<GamePlay_Tutorial_TowerHandle>()->Build(PlacementName(placement), towerID);
}

Routine GamePlay_Tutorial_Stage::IEUpgrade(int placement) {
  co_await Talk("upgradeTower");
  co_await Require<GamePlay_Tutorial_TowerHandle>()->Upgrade(PlacementName(placement));
}

Routine GamePlay_Tutorial_Stage::IECallWave(float delay) {
  // Has to come before the hint, which asks the player to do just this.
  Waves().canCallDirection = true;
  co_await Seconds(delay);
  co_await Talk("nextWave");
  co_await Require<GamePlay_Tutorial_WaveHandle>()->NextWave();
  // Reached even when NextWave finds no wave announced and returns at once.
  CleanStage(GameSetup::StageSelected());
}

// The key is built from the short name: "buildTower" looks up "tutorial_talk_buildTower".
RoutineHandle GamePlay_Tutorial_Stage::Talk(std::string_view talk) {
  return heroTalk->Action(LanguageManager::GetText(fmt::format("tutorial_talk_{}", talk)));
}

}  // namespace tg
