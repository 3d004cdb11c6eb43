/*
 * Links a tower's data to the element that performs its attacks. A change of level picks the
 * current element, and an attack is passed on to it, for shooting towers only after a target has
 * been chosen. The target lists built here also serve the elements and their skills.
 */
#include "combatants/towers/tower_attack.h"

#include "battle/combat/indicative_target.h"
#include "combatants/towers/tower_condition.h"
#include "combatants/towers/tower_element.h"

namespace tg {
namespace {

bool IsInReach(const Object& target, Vec3 root, float range, LayerMask layers) {
  // The target's own radius widens the range, so a big enemy counts as soon as its edge is in
  // reach: range 3 and radius 0.4 test its centre against 3.4.
  return FindTarget::AcceptTarget(target, root, range + FindTarget::RadiusOf(target), layers);
}

}  // namespace

void Tower_Attack::Describe(Fields& fields) {
  fields.Required("elements", elements);
  fields.Required("elementsBranch", elementsBranch);
}

void Tower_Attack::OnCreate() {
  data = Require<Tower_Data>();
  affect = Require<Tower_Affect>();
  data->onLevelChanged.Add(this, &Tower_Attack::OnLevelChanged);
}

bool Tower_Attack::CanAttack() const { return Base_Attack::CanAttack() && !affect->IsDeactive(); }

void Tower_Attack::OnLevelChanged(int level, int branch, int) {
  // Level 2 takes elements[1]; level 4 with branch 2 takes elementsBranch[1]. Levels therefore
  // start at 1, and a branched tower needs branch 1 or 2.
  current = level < Tower_Data::kBranched ? elements[level - 1] : elementsBranch[branch - 1];
  for (TowerElement_Attack* element : elements) element->Owner().SetActive(element == current);
  for (TowerElement_Attack* element : elementsBranch)
    element->Owner().SetActive(element == current);
  if (auto* skill = current->Get<TowerElement_SkillAction>()) skill->Init();
  ignoreWaitAttack = true;
}

void TowerTarget_Attack::Describe(Fields& fields) {
  Tower_Attack::Describe(fields);
  fields.Required("layerTarget", layerTarget);
}

bool TowerTarget_Attack::AcceptTarget(const Object& target) const {
  return IsInReach(target, Root(), Range(), layerTarget);
}

// The root and the range are worked out once, and not for each of a thousand enemies.
std::vector<Object*> TowerTarget_Attack::GetTargets() const {
  const Vec3 root = Root();
  const float range = Range();
  return FindTarget::GetTargets(
      root, FindTarget::kSearchRadius,
      [root, range, layers = layerTarget](const Object& target) {
        // Calls the plain test and not the virtual AcceptTarget, so an override of that has no
        // effect on this list.
        return IsInReach(target, root, range, layers);
      },
      layerTarget, TargetSortType::exitNearest, range);
}

std::vector<Object*> TowerTarget_Attack::GetTargets(const FindTarget::Filter& condition) const {
  // The tower's range is not applied here; the condition has to set any limit tighter than the
  // search radius.
  return FindTarget::GetTargets(Root(), FindTarget::kSearchRadius, condition, layerTarget,
                                TargetSortType::exitNearest);
}

std::vector<Object*> TowerTarget_Attack::GetTargetsLedBy(Object* first, int most) const {
  std::vector<Object*> targets = GetTargets();
  if (first) {
    // Removed before it is put at the head, so it can't appear twice: A, B, C led by C with most 2
    // gives C, A. It is kept even when out of range.
    std::erase(targets, first);
    targets.insert(targets.begin(), first);
  }
  targets.resize(std::min<int>(most, targets.size()));
  return targets;
}

bool TowerTarget_Attack::Attack() {
  targetCurrent = ChooseTarget(*this);
  if (!targetCurrent) return false;
  ElementAttack();
  return true;
}

void TowerTarget_Attack::ElementAttack() { current->Attack(); }

bool TowerAuto_Attack::Attack() {
  current->Attack();
  return true;
}

}  // namespace tg
