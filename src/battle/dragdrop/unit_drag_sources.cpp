/*
 * Supplies the drag object for each kind of source and passes its selection on to what it
 * commands. CreateObject looks the object up by name, gives it its target and hands it to
 * GetObject::ForceAction. A null result makes ForceAction clear the selection.
 */
#include "battle/dragdrop/unit_drag_sources.h"

#include "battle/dragdrop/order_drags.h"
#include "battle/map/scene_object_manager.h"
#include "combatants/allies/squad_units.h"
#include "combatants/towers/squad_towers.h"
#include "screens/hud/hero_ui_element.h"

namespace tg {

Object* AllyGetMovement::CreateObject() {
  if (!Require<Object_Data>()->IsLife()) return nullptr;
  Object* drag = SceneObjectManager::GetObject("AllyObjectDrag");
  drag->Require<AllyObjectDrag>()->SetTarget(Owner());
  return drag;
}

void HeroUIGetMovement::OnSelect(bool selected) {
  ShowMark(selected);
  // This calls the hero directly, not through GetObject, so the portrait remains the selected
  // source.
  if (Hero()) Hero()->OnSelect(selected);
}

// The hero's own source builds the drag, so a dead hero yields null here just as an empty portrait
// does.
Object* HeroUIGetMovement::CreateObject() { return Hero() ? Hero()->CreateObject() : nullptr; }

AllyGetMovement* HeroUIGetMovement::Hero() const {
  const Object* hero = Require<HeroUIElement>()->Current();
  return hero ? hero->Require<AllyGetMovement>() : nullptr;
}

void SquadGetMovement::OnSelect(bool selected) {
  ShowMark(selected);
  Require<SquadUnit_Data>()->tower->SelectAll(selected);
}

Object* SquadGetMovement::CreateObject() {
  const SquadUnit_Data& unit = *Require<SquadUnit_Data>();
  if (!unit.IsLife()) return nullptr;
  Object* drag = SceneObjectManager::GetObject(DragName());
  // The target is the tower, not the pressed unit, so any unit of the squad gives the same order.
  drag->Require<SquadObjectDrag>()->SetTarget(*unit.tower);
  return drag;
}

}  // namespace tg
