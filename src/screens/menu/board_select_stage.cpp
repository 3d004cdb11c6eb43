/*
 * Fills the board on which a stage and its difficulty are chosen, and starts the battle. Setup
 * takes the stage, draws its map, opens the difficulties that the player has earned, and shows the
 * priority enemy. The chosen difficulty is kept in GameSetup alone: a button's Select writes it
 * there, and the buttons and the board redraw from it on GameLevelChanged.
 */
#include "screens/menu/board_select_stage.h"

#include "battle/map/map_builder.h"
#include "battle/map/stage_maps.h"
#include "foundation/data/enemy_database.h"
#include "foundation/data/progress_limits.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/spawn_enemy_data.h"
#include "foundation/data/victory_rewarded.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "foundation/ui/custom_image.h"
#include "foundation/ui/game_layout.h"
#include "foundation/ui/loading_manager.h"
#include "foundation/ui/reward_list.h"
#include "foundation/ui/template_preview.h"
#include "platform/ui/text.h"
#include "screens/boards/stars.h"

namespace tg {
namespace {

/// A difficulty opens with all the stars of the one below.
bool IsOpen(int stage, GameLevel gameLevel) {
  if (gameLevel == GameLevel::normal) return true;
  // Needs the values of GameLevel to run without gaps from normal upwards, in order of difficulty.
  const auto easier = static_cast<GameLevel>(static_cast<int>(gameLevel) - 1);
  return GameDatas::GetStarOfStage(stage, easier) >= kMostStars;
}

}  // namespace

void StageLevel::Describe(Fields& fields) {
  fields.Required("selecttion", selecttion);
  fields.Required("lockedObj", lockedObj);
  fields.Required("icon", icon);
  fields.Required("gameLevel", gameLevel);
  fields.Action("Select", this, &StageLevel::Select);
}

void StageLevel::OnStart() {
  ShowSelection();
  EventDispatcher::AddEvent(EventID::GameLevelChanged, this, [this] { ShowSelection(); });
}

void StageLevel::Setup(bool isOpen) {
  open = isOpen;
  icon->SetGrayScale(open ? 0 : 1);
  lockedObj->SetActive(!open);
}

void StageLevel::Select() {
  // A locked button still gets its taps, so the lock is enforced here and not just shown.
  if (open) GameSetup::SetGameLevel(gameLevel);
}

// Compares with the shared setting instead of keeping a state, so the mark leaves the old button
// when another is chosen.
void StageLevel::ShowSelection() { selecttion->SetActive(gameLevel == GameSetup::GetGameLevel()); }

void PriorityEnemyDisplay::Describe(Fields& fields) {
  fields.Required("ren", ren);
  fields.Optional("nameText", nameText);
  fields.Action("ShowInfo", this, &PriorityEnemyDisplay::ShowInfo);
}

void PriorityEnemyDisplay::Setup(const EnemyDatabase* enemy) {
  // A stage without a priority enemy passes null, which hides the whole entry. A later stage that
  // has one shows it again.
  Owner().SetActive(enemy != nullptr);
  if (!enemy) return;
  ren->SetTemplate(enemy->preview);
  if (nameText) nameText->SetText(enemy->enemyName);
}

void PriorityEnemyDisplay::ShowInfo() {
  GameLayout::Instance()->PopNotice(ToLanguage("notice_priority_enemy"));
}

void BoardSelectStage::Describe(Fields& fields) {
  fields.Required("titleText", titleText);
  fields.Required("preview", preview);
  fields.Required("rewardList", rewardList);
  fields.Required("starDisplay", starDisplay);
  fields.Required("stageMissions", stageMissions);
  fields.Required("stageLevels", stageLevels);
  fields.Required("priorityEnemy", priorityEnemy);
  fields.Action("Play", this, &BoardSelectStage::Play);
}

void BoardSelectStage::OnStart() {
  EventDispatcher::AddEvent(EventID::GameLevelChanged, this, [this] { ShowGameLevel(); });
}

void BoardSelectStage::Setup(int selected) {
  stage = selected;
  titleText->SetText(fmt::format("{} {}", ToLanguage("stage"), stage));
  ShowMap();

  GameLevel highest = GameLevel::normal;
  for (StageLevel* button : stageLevels) {
    const bool open = IsOpen(stage, button->gameLevel);
    button->Setup(open);
    // The last open button wins, so `stageLevels` must be listed from easiest to hardest. With the
    // first two open and the third locked, the second is chosen.
    if (open) highest = button->gameLevel;
  }
  GameSetup::SetGameLevel(highest);
  // The stage may have changed while the difficulty has not, so the redraw is called directly and
  // doesn't depend on the event.
  ShowGameLevel();

  const ResourcesData& records = ResourcesData::Instance();
  const SpawnEnemyData& script = records.GetSpawnEnemyData(GameDatas::WorldCurrent(), stage);
  priorityEnemy->Setup(records.GetEnemyDatabase(script.priorityEnemy));
}

void BoardSelectStage::Play() {
  // The battle reads the stage from GameSetup, so it is set before the scene loads. The difficulty
  // is there already.
  GameSetup::SetStageSelected(stage);
  LoadingManager::LoadScene(SceneName::Play);
}

void BoardSelectStage::ShowMap() {
  // A reference to the entry in `pictures`, so the assignment below fills the cache, and a map's
  // layout is loaded only the first time that its stage is shown.
  const Template*& picture = pictures[stage];
  if (!picture) {
    const std::string name = MapName(GameDatas::WorldCurrent(), stage);
    picture = &MapPictureTemplate(name, LoadMapLayout(name));
  }
  preview->SetTemplate(picture);
}

void BoardSelectStage::ShowGameLevel() {
  const GameLevel gameLevel = GameSetup::GetGameLevel();
  const int stars = GameDatas::GetStarOfStage(stage, gameLevel);
  // The rewards listed are those for a full set of stars, while the star display and the missions
  // show what the player has earned so far.
  rewardList->Setup(VictoryRewarded::Instance().GetGifts(stage, kMostStars, gameLevel));
  starDisplay->SetStar(stars, gameLevel);
  stageMissions->Setup(stars);
}

}  // namespace tg
