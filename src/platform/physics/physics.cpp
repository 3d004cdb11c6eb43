/*
 * Answers searches in two steps: ForEachMeeting proposes colliders layer by layer, and the visitor
 * passed to it makes the exact test. Small layers are proposed whole from their list, larger ones
 * through a grid brought up to date on the spot. LineCast uses no grid and tries each collider on
 * its layers. Results are plain pointers, which do not keep a collider alive.
 */
#include "platform/physics/physics.h"

#include "platform/physics/geometry.h"
#include "platform/physics/grid.h"

namespace tg::Physics {
namespace {

/// A layer with fewer colliders is searched through its list: that costs less than keeping a grid.
constexpr size_t kFewestForGrid = 48;

/// Bounds are grown by this much, so that no rounding loses a collider that a search would accept.
constexpr float kSlack = 1e-3f;

Bounds Grown(Bounds bounds, float by) { return {bounds.low - by, bounds.high + by}; }

/// Calls `visit` with the colliders on each of the layers that may meet `area`, in list order.
/// `visit` is given the collider and, for a collider from a grid, its grid entry.
void ForEachMeeting(LayerMask layers, const Bounds& area, auto&& visit) {
  CollidersByLayer& lists = PerRun<CollidersByLayer>();
  ColliderGrids& grids = PerRun<ColliderGrids>();
  // Kept between calls to spare allocations; a visit that started the same kind of search would
  // overwrite the places being walked.
  thread_local std::vector<uint32_t> places;
  // Each step clears the lowest set bit: 0b10110 visits layers 1, 2 and 4.
  for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
    const int layer = std::countr_zero(bits);
    const std::vector<Collider*>& list = lists[layer];
    if (list.size() < kFewestForGrid) {
      // No bounds are checked here, so visit also gets colliders far from the area.
      for (Collider* collider : list) visit(*collider, nullptr);
      continue;
    }
    ColliderGrid& grid = grids[layer];
    grid.Update(list, lists.changes[layer]);
    places.clear();
    grid.Gather(area, places);
    for (const uint32_t place : places) {
      const ColliderGrid::Entry& entry = grid.At(place);
      visit(*entry.collider, &entry);
    }
  }
}

std::vector<Collider*> Overlapping(const Outline& outline, LayerMask layers) {
  std::vector<Collider*> found;
  const Bounds area = Grown(ColliderGrid::BoundsOf(outline), kSlack);
  ForEachMeeting(layers, area, [&](Collider& collider, const ColliderGrid::Entry*) {
    // Meeting bounds are not enough: a small circle in the corner of a larger circle's box meets
    // the box but not the circle.
    if (collider.Overlaps(outline)) found.push_back(&collider);
  });
  return found;
}

bool IsWithin(Vec3 position, Vec3 centre, float range) {
  const Vec3 way = position - centre;
  return glm::dot(way, way) <= range * range;
}

}  // namespace

std::vector<Collider*> Near(Vec3 centre, float range, LayerMask layers) {
  std::vector<Collider*> found;
  // Rounding errors grow with the range, and the slack with them: a range of 9 gives 0.01. The
  // area is flat, so depth is left to IsWithin.
  const Bounds area = Grown({Vec2(centre) - range, Vec2(centre) + range}, kSlack * (1 + range));
  ForEachMeeting(layers, area, [&](Collider& collider, const ColliderGrid::Entry* entry) {
    const Vec3 position = entry ? entry->position : collider.Owner().Position();
    if (IsWithin(position, centre, range)) found.push_back(&collider);
  });
  return found;
}

float LargestRadius(LayerMask layers) {
  CollidersByLayer& lists = PerRun<CollidersByLayer>();
  ColliderGrids& grids = PerRun<ColliderGrids>();
  float largest = 0;
  for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
    const int layer = std::countr_zero(bits);
    const std::vector<Collider*>& list = lists[layer];
    if (list.size() < kFewestForGrid) {
      for (const Collider* collider : list) {
        if (const CircleCollider* body = collider->Body()) {
          largest = std::max(largest, body->radius);
        }
      }
      continue;
    }
    ColliderGrid& grid = grids[layer];
    grid.Update(list, lists.changes[layer]);
    largest = std::max(largest, grid.LargestRadius());
  }
  return largest;
}

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers) {
  return OverlapCircle(point, 0, layers);
}

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  return Overlapping({{centre}, 1, radius}, layers);
}

std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask layers) {
  std::vector<Collider*> found = Overlapping(collider.WorldOutline(), layers);
  // The collider overlaps itself whenever its own layer is searched.
  std::erase(found, &collider);
  return found;
}

std::optional<LineHit> LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  std::optional<LineHit> first;
  float nearest = 0;
  ForEachOn(layers, [&](Collider& collider) {
    const std::optional<float> along =
        collider.Contains(from) ? 0.f : FirstEntry(collider.WorldOutline(), from, to);
    // first is tested because nearest means nothing until there is a hit. On a tie the collider
    // visited first stays.
    if (!along || (first && *along >= nearest)) return;
    nearest = *along;
    // From (0, 0) to (10, 0), a fraction of 0.25 gives the point (2.5, 0).
    first = {&collider, glm::mix(from, to, nearest)};
  });
  return first;
}

}  // namespace tg::Physics
