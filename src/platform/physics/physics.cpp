#include "platform/physics/physics.h"

#include "platform/physics/geometry.h"

namespace tg::Physics {
namespace {

std::vector<Collider*> Overlapping(const Outline& outline, LayerMask layers) {
  std::vector<Collider*> found;
  ForEachOn(layers, [&](Collider& collider) {
    if (collider.Overlaps(outline)) found.push_back(&collider);
  });
  return found;
}

}  // namespace

std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers) {
  return OverlapCircle(point, 0, layers);
}

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  return Overlapping({{centre}, 1, radius}, layers);
}

std::vector<Collider*> OverlapCollider(const Collider& collider, LayerMask layers) {
  std::vector<Collider*> found = Overlapping(collider.WorldOutline(), layers);
  std::erase(found, &collider);
  return found;
}

std::optional<LineHit> LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  std::optional<LineHit> first;
  float nearest = 0;
  ForEachOn(layers, [&](Collider& collider) {
    const std::optional<float> along =
        collider.Contains(from) ? 0.f : FirstEntry(collider.WorldOutline(), from, to);
    if (!along || (first && *along >= nearest)) return;
    nearest = *along;
    first = {&collider, glm::mix(from, to, nearest)};
  });
  return first;
}

}  // namespace tg::Physics
