#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// A convex outline in the world: a polygon grown by a radius, so one point makes a circle.
struct Outline {
  static constexpr int kMostPoints = 8;

  std::array<Vec2, kMostPoints> points;
  int count = 0;
  float radius = 0;
};

class CircleCollider;

/// Gives its object a shape that searches, pointers and triggers can find. Nothing is simulated.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("offset", offset); }
  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;

  virtual Outline WorldOutline() const = 0;

  bool Contains(Vec2 point) const;
  bool Overlaps(const Outline& other) const;
  /// The point of the shape that is nearest to `point`; `point` itself when that lies inside.
  Vec2 ClosestPoint(Vec2 point) const;

  /// The first circle collider of its object, which may be itself; null if it has none. Known
  /// while the collider is live.
  const CircleCollider* Body() const { return body; }

  Vec2 offset{0};

 protected:
  Outline Placed(std::span<const Vec2> corners) const;

 private:
  Layer listedOn{};
  size_t placeInList = 0;
  const CircleCollider* body = nullptr;
};

class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Outline WorldOutline() const override;

  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Outline WorldOutline() const override;

  Vec2 size{1};
};

/// A convex polygon of three to eight points.
class PolygonCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Outline WorldOutline() const override { return Placed(points); }

 private:
  std::vector<Vec2> points;
};

/// The live colliders of each layer, so that a search never touches a layer it did not ask for.
/// `changes` counts the changes of each list.
struct CollidersByLayer : std::array<std::vector<Collider*>, kMostLayers> {
  std::array<uint64_t, kMostLayers> changes{};
};

}  // namespace tg
