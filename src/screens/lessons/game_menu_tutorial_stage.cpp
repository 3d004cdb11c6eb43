/*
 * Leads the player through the menu lesson: buying a tower's skill, then choosing the next stage
 * and starting it. OnStart decides whether the lesson is due, and IEStage2 runs the talks and the
 * two handles in turn. Each handle chains hints, and each hint waits for the board or the purchase
 * that the next one builds on. A saved flag keeps the lesson from coming back.
 */
#include "screens/lessons/game_menu_tutorial_stage.h"

#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/save_prefs.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/popup_uis.h"
#include "screens/lessons/character_talk.h"
#include "screens/menu/stage_map.h"
#include "screens/tower_skills/board_upgrade_tower.h"

namespace tg {
namespace {

constexpr float kBoardOpens = 0.4f;

bool IsOpen(std::string_view board) { return Board_UIs::Instance()->IsBoardOpening(board); }
// The name differs from that of the battle lessons' flag, so stage 2 can have one lesson of each
// kind. It is a key in the save: under another name, finished lessons would show again.
std::string FlagOf(int stage) { return fmt::format("CleanStageMenu{}", stage); }

/// The hand can't point into a board until that has sprung open.
Seconds BoardSettles() {
  // The hint before has given back the controls, so they are taken again for the wait.
  UIActivateTutorial::ActiveOnly(nullptr);
  return RealSeconds(kBoardOpens);
}

}  // namespace

void GameMenu_Tutorial_TowerHandle::Describe(Fields& fields) {
  fields.Required("buttonTower", buttonTower);
  fields.Required("buttonUnlock", buttonUnlock);
  fields.Required("buttonExit", buttonExit);
}

Routine GameMenu_Tutorial_TowerHandle::IEUpgrade(TowerID towerID, int rank) {
  constexpr char kBoard[] = "BoardUpgradeTower";
  const TowerDatabase& tower = ResourcesData::Instance().GetTowerDatabase(towerID);
  const TowerDatabase::SkillPrice price = tower.GetPriceUnlockSkill(rank);
  // With the skill already unlocked there is nothing to teach, and with too few stars the hint
  // that waits for the unlock could hold the player for good.
  if (tower.IsSkillUnlocked(rank) || GameDatas::GetStars(price.gameLevel) < price.stars) co_return;

  // The lambdas refer to locals of this coroutine, which stay alive because each hint is awaited
  // before the next line.
  co_await ButtonHandle(*buttonTower, [&] { return IsOpen(kBoard); });
  co_await BoardSettles();
  const BoardUpgradeTower& board =
      *Board_UIs::Instance()->GetBoard(kBoard).Require<BoardUpgradeTower>();
  const UpgradeTowerElement* skill = board.GetElement(towerID, rank);
  co_await ButtonHandle(skill->Owner(), [&] { return board.Current() == skill; });
  co_await ButtonHandle(*buttonUnlock, [&] { return tower.IsSkillUnlocked(rank); });
  co_await ButtonHandle(*buttonExit, [&] { return !IsOpen(kBoard); });
}

void GameMenu_Tutorial_StageHandle::Describe(Fields& fields) {
  fields.Required("buttonPlay", buttonPlay);
}

Routine GameMenu_Tutorial_StageHandle::IESelectStage(int stage) {
  co_await ButtonHandle(StageTargetManager::Instance()->GetElement(stage)->Owner(),
                        [] { return IsOpen("BoardSelectStage"); });
}

Routine GameMenu_Tutorial_StageHandle::IEPlayStage(int stage) {
  co_await IESelectStage(stage);
  co_await BoardSettles();
  // The condition never holds, so the hand stays on the button and nothing after this step runs.
  co_await ButtonHandle(*buttonPlay, [] { return false; });
}

bool GameMenu_Tutorial_Stage::IsCleanStage(int stage) {
  return SavePrefs::GetInt(FlagOf(stage)) == 1;
}

void GameMenu_Tutorial_Stage::CleanStage(int stage) { SavePrefs::SetInt(FlagOf(stage), 1); }

void GameMenu_Tutorial_Stage::Describe(Fields& fields) { fields.Required("heroTalk", heroTalk); }

void GameMenu_Tutorial_Stage::OnStart() {
  if (GameDatas::WorldCurrent() != 1 || GameDatas::StageCurrent() != kStage || IsCleanStage(kStage))
    return;
  StartRoutine(IEStage2());
}

Routine GameMenu_Tutorial_Stage::IEStage2() {
  // An open board or popup would be in the way of the talk and the first button.
  co_await Until(
      [] { return !Board_UIs::Instance()->IsBoardOpening() && !Popup_UIs::IsPopupOpening(); });
  co_await heroTalk->Action(LanguageManager::GetText("tutorial_talk_menu_upgradeTower"));
  co_await Require<GameMenu_Tutorial_TowerHandle>()->Upgrade(TowerID::archer, 1);
  // Saved before PlayStage, which never returns. The flag is also set if Upgrade left early, so
  // the lesson isn't tried again.
  CleanStage(kStage);
  co_await heroTalk->Action(LanguageManager::GetText("tutorial_talk_menu_selectStage"));
  co_await Require<GameMenu_Tutorial_StageHandle>()->PlayStage(kStage);
}

}  // namespace tg
