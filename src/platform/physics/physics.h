#pragma once

#include <bit>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"

/// Searches among the live colliders.
namespace tg::Physics {

/// Calls `visit` with every collider on the layers. It must not switch colliders on or off.
void ForEachOn(LayerMask layers, auto&& visit) {
  const CollidersByLayer& lists = PerRun<CollidersByLayer>();
  for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
    for (Collider* collider : lists[std::countr_zero(bits)]) visit(*collider);
  }
}

/// The colliders on the layers whose objects stand within `range` of `centre`, the depth taken in,
/// in the order in which `ForEachOn` visits them.
std::vector<Collider*> Near(Vec3 centre, float range, LayerMask layers);
/// The largest radius of the circle collider that an object with a collider on the layers carries
/// first; 0 if there is none.
float LargestRadius(LayerMask layers);

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);
/// Never includes `collider` itself.
std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask layers);

struct LineHit {
  Collider* collider;
  Vec2 point;
};

/// The first collider that the line meets. One that it starts in is met at its start.
std::optional<LineHit> LineCast(Vec2 from, Vec2 to, LayerMask layers);

}  // namespace tg::Physics
