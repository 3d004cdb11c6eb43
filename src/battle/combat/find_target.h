#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "battle/combat/damager.h"

namespace tg {

class Collider;

enum class TargetSortType { none, nearest, strongest, farest, exitNearest };

/// Nothing can target an object while one of its components says that it is not visible.
class IVisible {
 public:
  virtual bool Visible() const = 0;

 protected:
  ~IVisible() = default;
};

/// The search by which every attack, skill and area effect finds its victims. Distances take in the
/// depth, so a range is an ellipse on the screen.
namespace FindTarget {

/// How far off a character or a tower looks for a new target.
inline constexpr float kSearchRadius = 20;

using Filter = std::function<bool(const Object&)>;

/// A reach that turns nothing down.
inline constexpr float kAnyReach = std::numeric_limits<float>::infinity();

/// The targets within `range` that the condition and `AcceptTarget` take, sorted. A condition that
/// turns down every target farther than `reach` plus its radius may say so, and the search then
/// looks at fewer; what it finds stays the same.
std::vector<Object*> GetTargets(Vec3 from, float range, const Filter& condition, LayerMask mask,
                                TargetSortType sort, float reach = kAnyReach);

inline std::vector<Object*> GetTargets(Vec3 from, float range, LayerMask mask) {
  return GetTargets(from, range, nullptr, mask, TargetSortType::none);
}

/// Active, on one of the layers, alive and visible.
bool AcceptTarget(const Object& target, LayerMask mask);
bool AcceptTarget(const Object& target, Vec3 from, float range, LayerMask mask);

/// The radius of the body: every target has a circle collider.
float RadiusOf(const Object& target);

}  // namespace FindTarget

namespace FindTargetCollider {

/// The living things that overlap an area, visible or not.
std::vector<Object*> GetTargets(const Collider& area, LayerMask mask);

}  // namespace FindTargetCollider

/// Delivers one record to every target in a circle.
void HitAround(Vec3 centre, float range, LayerMask mask, Damager& damager);
/// The same for a record that is used round after round: what the victims add to its damage ends
/// with the round.
void HitAroundAgain(Vec3 centre, float range, LayerMask mask, Damager& damager);

}  // namespace tg
