/*
 * Moves an item with the player's finger and decides at the drop whether it is used. If
 * `CanAction` allows it, the callback given to `Take` runs and then `Action`, which for a spawner
 * brings in the placed object and starts its `ItemAction`. The snapping kind also picks a cell at
 * each drag step, and that choice is what allows the drop. Used or not, the item ends in
 * `OnCancel`.
 */
#include "battle/items/item_drag.h"

#include "battle/controller/game_play_controller.h"
#include "battle/items/item_action.h"
#include "battle/map/map.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/render/tile_grid.h"

namespace tg {
namespace {

constexpr float kSnapRate = 10;

}  // namespace

Object& ItemDrag::Take(const Template& source, std::function<void()> onAction) {
  Object& drag = PoolingManager::GetObject(source);
  // Set on each take, because an item from the pool still holds the callback of its last use.
  drag.Require<ItemDrag>()->onAction = std::move(onAction);
  return drag;
}

void ItemDrag::OnDrag(Vec2 point) { Owner().SetPosition(Extensions::ToPos2D(point)); }

// Once the battle is over nothing that an item does would count, so it costs nothing either.
void ItemDrag::OnDrop(Vec2) {
  if (CanAction() && !GamePlay_Controller::HasEnded()) {
    if (onAction) onAction();
    Action();
  }
  // Runs after a used drop too, so an override of `OnCancel` is the place to undo what the drag
  // has set up.
  OnCancel();
}

void DropLooks::Describe(Fields& fields) {
  fields.Required("activeObj", activeObj);
  fields.Required("deactiveObj", deactiveObj);
}

void DropLooks::Show(bool canDrop) const {
  activeObj->SetActive(canDrop);
  deactiveObj->SetActive(!canDrop);
}

void ItemSpawner::Action() { SpawnItem().Require<ItemAction>()->Action(); }

Object& ItemSpawner::SpawnItem() {
  return PoolingManager::GetObjectPooled(*itemSource, Position());
}

void ItemSnapDrag::Describe(Fields& fields) {
  ItemSpawner::Describe(fields);
  looks.Describe(fields);
}

void ItemSnapDrag::OnDrag(Vec2 point) {
  const TileGrid& tiles = *Map::Instance()->tilemap;
  const TileGrid::Cell cell = tiles.CellAt(point);
  // Forgets the previous cell first, so that moving off the road forbids the drop at once.
  cellCentre.reset();
  if (Accepts(cell)) cellCentre = Extensions::ToPos2D(tiles.CellCenter(cell));
  looks.Show(CanAction());
  if (!cellCentre) return ItemSpawner::OnDrag(point);
  // Each call covers a share of the way left: a step of 0.02 seconds gives 10 * 0.02 = 0.2, so 1
  // unit becomes 0.8. The cap of 1 keeps steps longer than 0.1 seconds from overshooting the
  // centre.
  Owner().SetPosition(
      glm::mix(Position(), *cellCentre, std::min(1.f, kSnapRate * Clock::RealStep())));
}

// A quick drop comes before the glide has ended, perhaps while the item is still far from the road.
Object& ItemSnapDrag::SpawnItem() {
  // There is a centre here, since `OnDrop` calls `Action` only while `CanAction` is true.
  Owner().SetPosition(*cellCentre);
  return ItemSpawner::SpawnItem();
}

bool ItemSnapDrag::Accepts(glm::ivec2 cell) const {
  return Map::Instance()->tilemap->TileAt(cell).find("Path") != std::string_view::npos;
}

}  // namespace tg
