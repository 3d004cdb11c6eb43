/*
 * Lists enabled colliders by layer and answers questions about their shapes. A shape first turns
 * into an outline in world coordinates, and Contains, Overlaps and ClosestPoint then compare
 * outlines. OnEnable and OnDisable must come in pairs, because placeInList holds good only while
 * the collider is listed.
 */
#include "platform/physics/collider.h"

#include "platform/physics/geometry.h"

namespace tg {
namespace {

constexpr float kTouching = 1e-5f;

}  // namespace

void Collider::OnEnable() {
  listedOn = Owner().GetLayer();
  body = Owner().Get<CircleCollider>();
  CollidersByLayer& lists = PerRun<CollidersByLayer>();
  // A changed count is what tells the layer's grid to build itself again.
  ++lists.changes[static_cast<int>(listedOn)];
  auto& list = lists[static_cast<int>(listedOn)];
  placeInList = list.size();
  list.push_back(this);
}

void Collider::OnDisable() {
  CollidersByLayer& lists = PerRun<CollidersByLayer>();
  ++lists.changes[static_cast<int>(listedOn)];
  auto& list = lists[static_cast<int>(listedOn)];
  // The last collider moves into the gap, which spares shifting the rest but changes the order:
  // taking B out of A, B, C, D leaves A, D, C.
  list[placeInList] = list.back();
  list[placeInList]->placeInList = placeInList;
  list.pop_back();
}

void Collider::OnLayerChanged() {
  if (!IsLive()) return;
  // listedOn still holds the old layer here, so the collider leaves the right list before it joins
  // the new one.
  OnDisable();
  OnEnable();
}

bool Collider::Contains(Vec2 point) const { return Overlaps({{point}, 1}); }

bool Collider::Overlaps(const Outline& other) const {
  const Outline own = WorldOutline();
  if (own.count == 1 && other.count == 1) {
    return glm::distance(own.points[0], other.points[0]) <= own.radius + other.radius;
  }
  return NearestApproach(own, other).gap <= kTouching;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
  const Approach approach = NearestApproach(WorldOutline(), {{point}, 1});
  return approach.gap <= kTouching ? point : approach.point;
}

Outline Collider::Placed(std::span<const Vec2> corners) const {
  const Affine toWorld = Owner().LocalToWorld();
  Outline outline;
  for (const Vec2 corner : corners) outline.points[outline.count++] = toWorld * (corner + offset);
  return outline;
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("radius", radius);
}

Outline CircleCollider::WorldOutline() const {
  const Vec2 scale = glm::abs(Owner().WorldScale());
  // Uneven scaling still gives a circle, sized by the larger side: radius 0.5 at scale (2, -3)
  // becomes 1.5.
  return {{Owner().LocalToWorld() * offset}, 1, radius * std::max(scale.x, scale.y)};
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("size", size);
}

Outline BoxCollider::WorldOutline() const {
  const Vec2 half = size / 2.f;
  return Placed(std::array{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)});
}

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Required("points", points);
  fields.Check(points.size() >= 3 && points.size() <= Outline::kMostPoints,
               "a polygon has three to eight points");
}

}  // namespace tg
