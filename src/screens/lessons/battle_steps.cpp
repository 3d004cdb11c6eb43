/*
 * Runs the steps of a battle lesson as coroutines, each built on the hints of the base class. A
 * step looks up what it needs, may leave early if there is nothing to do, and then waits on a
 * condition read from the battle itself, so that it is the player's real action that ends it.
 * Building and upgrading share a frame: IEOpenRing flies in and locks the ring, and CloseRing has
 * to follow, or the ring stays locked and the camera near.
 */
#include "screens/lessons/battle_steps.h"

#include "battle/camera/camera_views.h"
#include "battle/combat/indicative_target.h"
#include "battle/combat/indicative_target_catcher.h"
#include "battle/controller/game_play_data.h"
#include "battle/dragdrop/get_object.h"
#include "battle/map/map.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/direct.h"
#include "battle/waves/direct_manager.h"
#include "combatants/towers/tower_data.h"
#include "foundation/time/time_game.h"
#include "foundation/util/camera_manager.h"
#include "screens/hud/item_element.h"
#include "screens/hud/item_table.h"
#include "screens/tower_menus/tower_builder_table.h"
#include "screens/tower_menus/tower_upgrader_table.h"

namespace tg {
namespace {

constexpr float kRingOpens = 0.3f;

/// Takes the controls away, with whatever the player was in the middle of, and flies to a point.
RoutineHandle LookAt(Vec3 point) {
  UIActivateTutorial::ActiveOnly(nullptr);
  GetObject::Instance()->Cancel();
  TowerBuilderTable::Instance()->Free();
  TowerUpgraderTable::Instance()->Free();
  return Camera_View::ViewIn(point, 1, 1);
}

// Undoes LookAt and IEOpenRing: the controls come back, the ring loses its lock and closes, and
// the camera flies out.
RoutineHandle CloseRing(TowerHandleTable& ring) {
  UIActivateTutorial::ActiveAll();
  ring.elementLocked = nullptr;
  ring.locked = false;
  ring.Free();
  return Camera_View::ViewOut(Vec3(0), 1);
}

}  // namespace

// The controls stay off until the next hint, so that nothing is built or sold in between.
Routine GamePlay_Tutorial_TowerHandle::IEOpenRing(TowerPlacement* placement,
                                                  TowerHandleTable* ring) {
  co_await LookAt(placement->Center());
  co_await ButtonHandle(placement->Owner(), [=] { return ring->Target() == placement; });
  // The hint before has just ended, and EndHint gave back both the controls and the time. Both are
  // taken again while the ring opens, which is why the wait is in real seconds.
  UIActivateTutorial::ActiveOnly(nullptr);
  ring->locked = true;
  TimeGame::SetTimeTutorial(0);
  co_await RealSeconds(kRingOpens);
  TimeGame::SetTimeTutorial(1);
}

Routine GamePlay_Tutorial_TowerHandle::IEBuild(std::string placementName, TowerID towerID) {
  TowerPlacement& placement = Map::GetTowerPlacement(placementName);
  if (placement.data) co_return;
  TowerBuilderTable& ring = *TowerBuilderTable::Instance();
  co_await IEOpenRing(&placement, &ring);
  // If the ring has no button for this tower, no gold is given and the ring just closes.
  if (const TowerBuilderElement* button = ring.GetBuilderElement(towerID)) {
    // The full price is added to what the player has, so even a player with no gold can follow the
    // hint.
    GamePlay_Data::Instance()->AddGold(button->Price());
    co_await ButtonHandle(button->Owner(), [&placement] { return placement.data != nullptr; });
  }
  co_await CloseRing(ring);
}

Routine GamePlay_Tutorial_TowerHandle::IEUpgrade(std::string placementName) {
  TowerPlacement& placement = Map::GetTowerPlacement(placementName);
  if (!placement.data || placement.data->Level >= Tower_Data::kTopLevel) co_return;
  TowerUpgraderTable& ring = *TowerUpgraderTable::Instance();
  co_await IEOpenRing(&placement, &ring);
  ring.elementLocked = ring.upgradeButton;
  GamePlay_Data::Instance()->AddGold(ring.upgradeButton->PriceUpgrade());
  // The level is copied before the hint starts, while the tower is read anew at each check: from
  // level 1, the hint ends once the tower is at 2.
  co_await ButtonHandle(ring.upgradeButton->Owner(), [&placement, level = placement.data->Level] {
    return placement.data->Level > level;
  });
  co_await CloseRing(ring);
}

Routine GamePlay_Tutorial_ItemHandle::IEUseItem(Vec3 point) {
  ItemFreeElement& button = *ItemTable::Instance()->sunFlower;
  // Makes sure that there is one to drag: a count of 0 becomes 1, and 5 stays 5. The count
  // captured below is taken after this, so from 1 the hint ends at 0.
  if (button.Count() < 2) button.SetCount(1);
  co_await HandHandle(button.Position(), PositionChanger::Change(point, "main", "ui"),
                      [&button, count = button.Count()] { return button.Count() < count; });
}

// The player may have zoomed in elsewhere, and can't pan during the hint.
Routine GamePlay_Tutorial_ObjectHandle::IEAttack(std::string objectName) {
  Object& object = Map::GetObjectMap(objectName);
  if (!object.IsActive()) co_return;
  co_await LookAt(object.Position());
  const Object* target = object.RequireInChildren<IndicativeTargetCatcher>()->target;
  co_await ButtonHandle(object, [&object, target] {
    // An object that is gone can't be marked any more, so its going ends the hint too.
    return !object.IsActive() || IndicativeTargetManager::Target() == target;
  });
}

Routine GamePlay_Tutorial_WaveHandle::IENextWave() {
  co_await EndOfFrame();
  if (!DirectManager::IsAction()) co_return;
  GetObject::Instance()->Cancel();
  co_await ButtonHandle(DirectManager::Instance()->Markers().front()->Owner(),
                        [] { return !DirectManager::IsAction(); });
}

}  // namespace tg
