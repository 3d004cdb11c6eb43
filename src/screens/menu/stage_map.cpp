/*
 * Shows the stage map of the current world and opens a stage's board when its node is tapped.
 * World switches off the maps of other worlds, and each node compares its own number with the
 * stage reached to become passed, current or locked. The manager collects the nodes on creation,
 * so that it can scroll to the right one on start.
 */
#include "screens/menu/stage_map.h"

#include <algorithm>

#include "foundation/data/resources_data.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/ui/board_uis.h"
#include "foundation/ui/game_layout.h"
#include "platform/assets/sprite.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/boards/stars.h"
#include "screens/menu/board_select_stage.h"

namespace tg {

void World::WarmPictures(int world) {
  const Sprite& picture = GetSprite(fmt::format("menu/world{}", world));
  // A picture outside an atlas is asked for by itself. One on an atlas page is covered by the loop
  // below, unless that page is kept.
  if (!picture.sheet->atlas) Warm(*picture.sheet);
  // The menus' own pages go while a battle is played.
  for (const Sheet* sheet : AllSheets()) {
    if (sheet->atlas && !sheet->kept) Warm(*sheet);
  }
}

void World::OnCreate() { Owner().SetActive(world == GameDatas::WorldCurrent()); }

void StageTargetLevelElement::Describe(Fields& fields) {
  fields.Required("starDisplay", starDisplay);
  fields.Required("stageText", stageText);
  fields.Required("gameLevel", gameLevel);
}

void StageTargetLevelElement::Setup(int stage) {
  const int stars = GameDatas::GetStarOfStage(stage, gameLevel);
  const auto harder = static_cast<GameLevel>(static_cast<int>(gameLevel) + 1);
  // The last level has nothing harder, and the test for it comes first so that the value past the
  // end is never looked up.
  const bool surpassed =
      gameLevel != kGameLevels.back() && GameDatas::GetStarOfStage(stage, harder) > 0;
  stageText->SetText(std::to_string(stage));
  starDisplay->SetStar(stars, gameLevel);
  // With 3 stars on one level and 1 on the next, the lower display hides, since a single star on
  // the harder level is enough.
  Owner().SetActive(stars > 0 && !surpassed);
}

void StageTargetElement::Describe(Fields& fields) {
  fields.Required("current", current);
  fields.Required("passObj", passObj);
  fields.Required("lockedObj", lockedObj);
  fields.Action("Select", this, &StageTargetElement::Select);
}

void StageTargetElement::OnStart() {
  // If stage 5 is reached, node 4 is passed, node 5 is current and node 6 is locked.
  const int stage = Stage(), reached = GameDatas::StageCurrent();
  for (auto* level : Owner().AllInChildren<StageTargetLevelElement>()) level->Setup(stage);
  current->SetActive(stage == reached);
  passObj->SetActive(stage < reached);
  lockedObj->SetActive(stage > reached);
  open = stage <= reached;
}

void StageTargetElement::Select() {
  if (!open) return;
  // The map may hold more nodes than the world has stages, so an open node can still lead nowhere.
  if (Stage() > ResourcesData::Instance().StageCount(GameDatas::WorldCurrent())) {
    return GameLayout::Instance()->PopRefusal(ToLanguage("coming_soon"));
  }
  Object* board = Board_UIs::Instance()->OpenAndReturnBoard("BoardSelectStage");
  board->Require<BoardSelectStage>()->Setup(Stage());
}

void StageTargetManager::OnCreate() {
  Singleton::OnCreate();
  elements = Owner().AllInChildren<StageTargetElement>();
}

void StageTargetManager::OnStart() {
  // Clamped to the last node: with 20 nodes and a current stage of 21, the map scrolls to node 20.
  const StageTargetElement* next =
      GetElement(std::min<int>(GameDatas::StageCurrent(), elements.size()));
  Owner().RequireInParents<ScrollView>()->ScrollTo(next->Owner());
}

StageTargetElement* StageTargetManager::GetElement(int stage) const {
  const auto found = std::ranges::find(elements, stage, &StageTargetElement::Stage);
  return found == elements.end() ? nullptr : *found;
}

}  // namespace tg
