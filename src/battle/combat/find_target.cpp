/*
 * Finds objects by place, layer and state, and delivers damage to them. The search around a point
 * takes the colliders that physics reports, drops those that fail the range, the condition or
 * AcceptTarget, and sorts the rest. HitAround uses that search without a condition or an order,
 * then hits each target with the same record. The search by an area's shape shares the test for
 * life and layer, but asks nothing about visibility.
 */
#include "battle/combat/find_target.h"

#include <algorithm>
#include <limits>

#include "battle/combat/object_data.h"
#include "battle/movement/path_movement.h"
#include "platform/physics/physics.h"

namespace tg {
namespace {

bool IsAliveOn(const Object& target, LayerMask mask) {
  if (!target.IsActiveInScene() || !mask.Has(target.GetLayer())) return false;
  const Object_Data* data = target.Get<Object_Data>();
  // An object without health data counts as alive, so it can be targeted too.
  return !data || data->IsLife();
}

bool IsWithin(const Object& target, Vec3 from, float range) {
  // Comparing squares saves a square root; a target exactly at the range is within it.
  const Vec3 way = target.Position() - from;
  return glm::dot(way, way) <= range * range;
}

/// The lowest comes first. What has no health or no road to be measured by comes last.
float SortKey(const Object& target, Vec3 from, TargetSortType sort) {
  constexpr float kLast = std::numeric_limits<float>::max();
  switch (sort) {
    case TargetSortType::nearest:
      return glm::distance(from, target.Position());
    case TargetSortType::farest:
      return -glm::distance(from, target.Position());
    case TargetSortType::strongest: {
      const Object_Data* data = target.Get<Object_Data>();
      // Negated so that the highest health sorts first: 300 gives -300, which comes before -100.
      return data ? -data->HpCurrent() : kLast;
    }
    case TargetSortType::exitNearest: {
      const PathMovement* movement = target.Get<PathMovement>();
      return movement ? movement->DistanceToEnd() : kLast;
    }
    case TargetSortType::none:
      break;
  }
  return 0;
}

void Sort(std::vector<Object*>& targets, Vec3 from, TargetSortType sort) {
  if (sort == TargetSortType::none || targets.size() < 2) return;
  // Each key is worked out once here, not again at every comparison.
  std::vector<std::pair<float, Object*>> keyed;
  keyed.reserve(targets.size());
  for (Object* target : targets) keyed.emplace_back(SortKey(*target, from, sort), target);
  // The sort is stable, so targets with equal keys keep the order in which the search found them.
  std::ranges::stable_sort(keyed, {}, &std::pair<float, Object*>::first);
  std::ranges::transform(keyed, targets.begin(), &std::pair<float, Object*>::second);
}

}  // namespace

std::vector<Object*> FindTarget::GetTargets(Vec3 from, float range, const Filter& condition,
                                            LayerMask mask, TargetSortType sort, float reach) {
  // Nothing that the condition takes stands farther than its reach plus the largest radius.
  const float searched =
      reach < kAnyReach ? std::min(range, reach + Physics::LargestRadius(mask)) : range;
  // For example, a range of 20 with a reach of 3 and a largest radius of 1 searches only 4.
  std::vector<Object*> targets;
  for (const Collider* collider : Physics::Near(from, searched, mask)) {
    Object& target = collider->Owner();
    // The range is measured to the object's position, not to the edge of its collider. This cheap
    // test comes first, so the condition and the walk over components run only for objects that
    // pass it.
    if (IsWithin(target, from, range) && (!condition || condition(target)) &&
        AcceptTarget(target, mask)) {
      targets.push_back(&target);
    }
  }
  Sort(targets, from, sort);
  return targets;
}

bool FindTarget::AcceptTarget(const Object& target, LayerMask mask) {
  if (!IsAliveOn(target, mask)) return false;
  bool visible = true;
  // A single part that is not visible hides the whole object; one without such parts stays
  // visible.
  target.ForEach<IVisible>([&](const IVisible& part) { visible &= part.Visible(); });
  return visible;
}

bool FindTarget::AcceptTarget(const Object& target, Vec3 from, float range, LayerMask mask) {
  return IsWithin(target, from, range) && AcceptTarget(target, mask);
}

float FindTarget::RadiusOf(const Object& target) {
  return target.Require<CircleCollider>()->radius;
}

std::vector<Object*> FindTargetCollider::GetTargets(const Collider& area, LayerMask mask) {
  std::vector<Object*> targets;
  for (const Collider* collider : Physics::OverlapCollider(area, mask)) {
    if (IsAliveOn(collider->Owner(), mask)) targets.push_back(&collider->Owner());
  }
  return targets;
}

void HitAround(Vec3 centre, float range, LayerMask mask, Damager& damager) {
  for (Object* target : FindTarget::GetTargets(centre, range, mask)) Hit(target, damager);
}

void HitAroundAgain(Vec3 centre, float range, LayerMask mask, Damager& damager) {
  // The damage is restored after the whole round, not after each hit, so a raise by one victim
  // still reaches the later ones in the same round.
  const float damage = damager.damage;
  HitAround(centre, range, mask, damager);
  damager.damage = damage;
}

}  // namespace tg
