/*
 * Places a wall of three bamboo clumps across the road under the player's finger. During the drag,
 * the tiles beside the held cell tell which way the road runs, and the preview lines up its clumps
 * to match. On a drop the preview's direction is copied to the spawned wall, whose action then
 * starts each clump.
 */
#include "battle/items/bamboo.h"

#include "battle/combat/tracks.h"
#include "battle/map/map.h"
#include "foundation/util/extensions.h"
#include "platform/render/tile_grid.h"

namespace tg {
namespace {

constexpr float kClumpGap = 0.5f, kStandingSeconds = 10;
constexpr Vec2 kAboveFinger{0, 0.5f};

bool HasTile(glm::ivec2 cell) { return !Map::Instance()->tilemap->TileAt(cell).empty(); }

// Straight roads are tested first, so a crossing counts as horizontal. What is left gives a
// diagonal: tiles to the left and above give (1, 1), tiles to the left and below give (1, -1).
Vec2 RoadDirection(glm::ivec2 cell) {
  const auto beside = [cell](int x, int y) { return HasTile(cell + glm::ivec2(x, y)); };
  const bool left = beside(-1, 0), right = beside(1, 0), up = beside(0, 1), down = beside(0, -1);
  if (left && right) return {1, 0};
  if (up && down) return {0, 1};
  return {1, (left && up) || (down && right) ? 1 : -1};
}

}  // namespace

void BambooBush::Describe(Fields& fields) {
  fields.Required("bambooCenter", bambooCenter);
  fields.Required("bambooLeft", bambooLeft);
  fields.Required("bambooRight", bambooRight);
}

void BambooBush::SetDirection(Vec2 direction) {
  directionCurrent = direction;
  // A quarter turn of the direction, scaled: a road along (1, 0) gives (0, -0.5), which puts the
  // left clump half a unit below the centre and the right one half a unit above. Diagonals aren't
  // normalised, so their clumps stand about 0.71 from the centre.
  const Vec2 centre = Position(), across = kClumpGap * Vec2(direction.y, -direction.x);
  bambooCenter->SetPosition(Extensions::ToPos2D(centre));
  bambooLeft->SetPosition(Extensions::ToPos2D(centre + across));
  bambooRight->SetPosition(Extensions::ToPos2D(centre - across));
}

void ItemBambooDrag::Describe(Fields& fields) {
  ItemSnapDrag::Describe(fields);
  fields.Required("bush", bush);
}

void ItemBambooDrag::OnDrag(Vec2 point) {
  // Shifted before both uses, so that the cell snapped to is also the one whose road is read. The
  // base call then has to precede `CanAction`, which reports on the cell it found.
  point += kAboveFinger;
  ItemSnapDrag::OnDrag(point);
  bush->SetDirection(CanAction() ? RoadDirection(Map::Instance()->tilemap->CellAt(point))
                                 : Vec2(0));
}

Object& ItemBambooDrag::SpawnItem() {
  Object& wall = ItemSnapDrag::SpawnItem();
  // Has to follow the base call, which places the wall, because the clumps are set out around the
  // bush's own position.
  wall.Require<BambooBush>()->SetDirection(bush->Direction());
  return wall;
}

// A tile of whatever name will do here, while the base class wants "Path" in it.
bool ItemBambooDrag::Accepts(glm::ivec2 cell) const { return HasTile(cell); }

void ItemBamboo::Action() {
  for (ObjectManager* clump : Owner().AllInChildren<ObjectManager>()) {
    // In a wall from the pool, the clumps have hidden themselves.
    clump->Owner().SetActive(true);
    clump->Init();
  }
}

void Bamboo::Describe(Fields& fields) {
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("stateIdle", stateIdle);
  fields.Optional("stateDisappear", stateDisappear);
}

void Bamboo::OnCreate() {
  anim = Owner().RequireInChildren<Skeleton>();
  OnClipComplete(*this, stateDisappear, [this] { Require<ObjectManager>()->DestroyObject(); });
}

void Bamboo::OnObjectInited() {
  anim->PlayThenLoop(kIdleTrack, stateAppear, stateIdle);
  // The timer only starts the last clip. The handler from `OnCreate` destroys the clump once that
  // clip is complete.
  After(kStandingSeconds, [this] { anim->Play(kIdleTrack, stateDisappear); });
}

}  // namespace tg
