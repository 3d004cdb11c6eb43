/*
 * Keeps what the player sees of a tower in step with its data: the range display, the marker for
 * an affordable step and the look shown in menus. The first two refresh on the tower's level
 * signal, which buffs raise as well, and the marker also on every change of gold.
 */
#include "combatants/towers/tower_controller.h"

#include "battle/combat/range_display.h"
#include "battle/controller/game_play_data.h"
#include "combatants/towers/tower_data.h"
#include "foundation/events/event_dispatcher.h"

namespace tg {
namespace {

bool CanAffordNextStep(const Tower_Data& tower, int gold) {
  const auto affords = [&](int level, int branch, int levelBranch) {
    return gold >= tower.database->GetData(level, branch, levelBranch)->price;
  };
  // Level 2 is priced against level 3. An unbranched tower at level 3 needs enough for either
  // branch, and one at the last step of its branch has nothing left to buy, so the marker stays
  // off.
  if (tower.Level < Tower_Data::kTopLevel) return affords(tower.Level + 1, 0, 0);
  if (tower.Branch == 0) {
    return affords(Tower_Data::kBranched, 1, 1) || affords(Tower_Data::kBranched, 2, 1);
  }
  return tower.LevelBranch < Tower_Data::kTopLevel &&
         affords(Tower_Data::kBranched, tower.Branch, tower.LevelBranch + 1);
}

}  // namespace

void Tower_Controller::Describe(Fields& fields) {
  fields.Required("rangeObj", rangeObj);
  fields.Required("rangeScaler", rangeScaler);
  fields.Required("upgradeable", upgradeable);
}

void Tower_Controller::OnCreate() {
  data = Require<Tower_Data>();
  data->onLevelChanged.Add(this, [this](int, int, int) { OnLevelChanged(); });
  EventDispatcher::AddEvent<int>(EventID::GoldChanged, this,
                                 [this](int gold) { SetupUpgradeableState(gold); });
}

void Tower_Controller::OnLevelChanged() {
  // The exchange hands over the range last shown while storing the new one. After OnDisable that
  // is 0, so a reused tower starts from nothing.
  rangeScaler->SetRange(std::exchange(r, data->Range()), data->Range());
  SetupUpgradeableState(GamePlay_Data::Instance()->Gold());
}

void Tower_Controller::SetupUpgradeableState(int gold) {
  // Gold can change before the tower has been given its record, when there is no price to compare.
  if (data->database) upgradeable->SetActive(CanAffordNextStep(*data, gold));
}

void TowerRange::OnStart() {
  Tower_Data* data = Owner().RequireInParents<Tower_Data>();
  const auto fit = [this, data](auto...) { Owner().SetScale(data->Range()); };
  data->onLevelChanged.Add(this, fit);
  // Run once by hand, because the level may have been set before this subscription.
  fit();
}

void TowerPreview::Describe(Fields& fields) {
  fields.Required("normals", normals);
  fields.Required("branchs", branchs);
}

void TowerPreview::Setup(int level, int branch) {
  const bool branched = level >= Tower_Data::kBranched;
  for (int i = 0; i < std::ssize(normals); ++i) normals[i]->SetActive(!branched && level == i + 1);
  for (int i = 0; i < std::ssize(branchs); ++i) branchs[i]->SetActive(branched && branch == i + 1);
}

}  // namespace tg
