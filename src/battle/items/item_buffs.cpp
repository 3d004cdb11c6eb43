/*
 * Handles items that are dropped on a tower to strengthen it. During the drag the item's look
 * tells whether a tower lies beneath it, and the towers' powerup components are marked as
 * selected. A drop on a tower spawns an effect there and passes the tower to the subclass's
 * `Buff`. Drop and cancel both end in `OnCancel`, which takes the marks off again.
 */
#include "battle/items/item_buffs.h"

#include "battle/placement/tower_placement.h"
#include "combatants/towers/tower_condition.h"
#include "combatants/towers/tower_data.h"
#include "foundation/pool/pooling_manager.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace tg {

void ItemBuff::OnDrag(Vec2 point) {
  ItemDrag::OnDrag(point);
  // Has to follow the base call, because a tower is looked for beneath the item's own position,
  // which that call has just moved.
  looks.Show(CanAction());
}

void ItemBuffTower::Describe(Fields& fields) {
  ItemBuff::Describe(fields);
  fields.Required("effectSource", effectSource);
  fields.Required("layerTarget", layerTarget);
}

void ItemBuffTower::OnBegin() {
  Scene::Root().ForEachInActiveChildren<Tower_Powerup>([this](Tower_Powerup& powerup) {
    powerups.emplace_back(&powerup);
    powerup.Select(true);
  });
}

void ItemBuffTower::OnCancel() {
  // Leaves the list empty for the item's next drag while the old entries are walked. A tower may
  // have gone since the drag began, hence the test of each handle.
  for (const auto& powerup : std::exchange(powerups, {})) {
    if (powerup) powerup->Select(false);
  }
  ItemBuff::OnCancel();
}

void ItemBuffTower::Action() {
  // `OnDrop` gets here only after `CanAction`, which makes this same lookup, has found a tower.
  Tower_Data& tower = *TowerBelow();
  PoolingManager::GetObjectPooled(*effectSource, tower.Position());
  Buff(tower);
}

// Several colliders may lie under the point. The first one whose placement holds a tower decides,
// and placements without one are passed over.
Tower_Data* ItemBuffTower::TowerBelow() const {
  for (const Collider* collider : Physics::OverlapPoint(Position(), layerTarget)) {
    const TowerPlacement* placement = collider->Owner().InParents<TowerPlacement>();
    if (placement && placement->data) return placement->data;
  }
  return nullptr;
}

void ItemPowerBuff::Describe(Fields& fields) {
  ItemBuffTower::Describe(fields);
  fields.Optional("powerPlus", powerPlus);
}

void ItemPowerBuff::Buff(Tower_Data& tower) const { tower.AddPower(powerPlus); }

void ItemRangeBuff::Describe(Fields& fields) {
  ItemBuffTower::Describe(fields);
  fields.Optional("rangePlus", rangePlus);
}

void ItemRangeBuff::Buff(Tower_Data& tower) const { tower.AddRange(rangePlus); }

void ItemSpeedAttackBuff::Describe(Fields& fields) {
  ItemBuffTower::Describe(fields);
  fields.Optional("timePowerup", timePowerup);
}

void ItemSpeedAttackBuff::Buff(Tower_Data& tower) const {
  tower.Require<Tower_Powerup>()->Action(timePowerup);
}

}  // namespace tg
