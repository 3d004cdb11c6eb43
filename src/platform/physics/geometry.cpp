/*
 * Translates outlines into Box2D's types and lets it measure the gap between two shapes or cast a
 * line against one. Outlines are in world coordinates already, so each call passes the identity
 * transform. Nothing is kept between calls.
 */
#include "platform/physics/geometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

namespace tg {
namespace {

using Corners = std::array<b2Vec2, Outline::kMostPoints>;

const b2Transform kIdentity({0, 0}, b2Rot(0));

Corners CornersOf(const Outline& outline) {
  Corners corners{};
  for (int i = 0; i < outline.count; ++i) corners[i] = {outline.points[i].x, outline.points[i].y};
  return corners;
}

/// Box2D takes no polygon that has been squashed flat.
bool HasArea(const Outline& outline) {
  // The cross product of two edges from the first corner is twice the area of their triangle; a
  // box 1 wide and 0.00005 high gives 0.00005 and counts as flat.
  const Vec2 a = outline.points[1] - outline.points[0], b = outline.points[2] - outline.points[0];
  return std::abs(a.x * b.y - a.y * b.x) > 1e-4f;
}

}  // namespace

Approach NearestApproach(const Outline& outline, const Outline& other) {
  const Corners a = CornersOf(outline), b = CornersOf(other);
  // useRadii measures between the rounded surfaces, so overlapping circles give a gap of 0.
  b2DistanceInput input{.transformA = kIdentity, .transformB = kIdentity, .useRadii = true};
  input.proxyA.Set(a.data(), outline.count, outline.radius);
  input.proxyB.Set(b.data(), other.count, other.radius);
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return {{output.pointA.x, output.pointA.y}, output.distance};
}

// A line that starts inside the outline gives no entry, since Box2D reports no hit for it;
// LineCast therefore asks Contains first.
std::optional<float> FirstEntry(const Outline& outline, Vec2 from, Vec2 to) {
  const Corners corners = CornersOf(outline);
  const b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
  b2RayCastOutput hit{};
  if (outline.count == 1) {
    b2CircleShape circle;
    circle.m_p = corners[0];
    circle.m_radius = outline.radius;
    if (!circle.RayCast(&hit, ray, kIdentity, 0)) return std::nullopt;
  } else {
    if (!HasArea(outline)) return std::nullopt;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), outline.count);
    if (!polygon.RayCast(&hit, ray, kIdentity, 0)) return std::nullopt;
  }
  return hit.fraction;
}

}  // namespace tg
