/*
 * Keeps one current target and a list of the fighters engaging this unit, and works out from both
 * whether it stands and fights. Attack asks ChooseTarget for a target, stores it, then starts the
 * subclass's attack on it or sends the unit back to idle. Changes to the target or the list end in
 * HoldChanged, which caches the answer of WorkOutHold and tells the listener only when it flips.
 */
#include "battle/combat/object_attack.h"

#include "battle/combat/character_affect.h"
#include "battle/combat/indicative_target.h"
#include "battle/combat/object_data.h"
#include "foundation/util/extensions.h"

namespace tg {

void Object_Attack::OnCreate() {
  data = Require<Object_Data>();
  affect = Require<Character_Affect>();
}

float Object_Attack::TimeAttack() const { return data->TimeAttack(); }

bool Object_Attack::CanAttack() const {
  return Base_Attack::CanAttack() && data->IsLife() && !affect->IsStun() && !affect->IsFreeze();
}

float Object_Attack::Range() const { return data->Range(); }

SharedDamager Object_Attack::MakeDamager() {
  // The power-up is read when the record is made, so a buff that ends before the hit lands does
  // not change its damage.
  return Damager::Make(data->Damage() * Extensions::PlusPercent(affect->PercentagePowerup()), this);
}

void Object_Attack::SetTargetCurrent(Object* target) {
  targetCurrent = target;
  // The handle turns null by itself when the target leaves the field, but this flag stays set
  // until the next call here. Attack relies on that to notice that a fight is over.
  engaged = target != nullptr;
  HoldChanged();
}

bool Object_Attack::InBattle() const {
  // An attacker may have left the field, which leaves a null entry. Under psychosis LayerTarget is
  // the unit's own layer, so only attackers from that layer count.
  const auto isFoe = [this](const Object* attacker) {
    return attacker && Extensions::EqualsLayer(*attacker, LayerTarget());
  };
  return (targetCurrent || std::ranges::any_of(attackers, isFoe)) && CanAttack();
}

void Object_Attack::CancelAttack() {
  SetTargetCurrent(nullptr);
  attackers.clear();
  // Needed a second time: the call inside SetTargetCurrent still saw the old attackers. With one
  // attacker, that call keeps mayHold true and only this one turns it false.
  HoldChanged();
}

void Object_Attack::SetHoldListener(IHoldListener* heard) {
  holdListener = heard;
  if (holdListener) holdListener->OnHoldChanged(mayHold);
}

void Object_Attack::HoldChanged() {
  const bool now = WorkOutHold();
  if (now == mayHold) return;
  // Stored before the listener is told, so that a listener that reads MayHold gets the new value.
  mayHold = now;
  if (holdListener) holdListener->OnHoldChanged(now);
}

void Object_Attack::AddAttacker(Object& fighter) {
  attackers.emplace_back(&fighter);
  HoldChanged();
}

void Object_Attack::RemoveAttacker(const Object& fighter) {
  // Null entries must go too, because WorkOutHold only asks whether the list is empty and would
  // otherwise stay true for fighters that are gone.
  std::erase_if(attackers, [&fighter](const Object* each) { return !each || each == &fighter; });
  HoldChanged();
}

LayerMask Object_Attack::LayerTarget() const {
  return affect->IsPsychosis() ? LayerMask::Of(Owner().GetLayer()) : layerTarget;
}

bool Object_Attack::AcceptTarget(const Object& target) const {
  // The unit itself must be ruled out by hand, since under psychosis its own layer is the one it
  // attacks.
  return &target != &Owner() &&
         FindTarget::AcceptTarget(target, Root(), Range() + FindTarget::RadiusOf(target),
                                  LayerTarget());
}

// Every target that it accepts lies within its range plus the target's radius.
std::vector<Object*> Object_Attack::GetTargets() const {
  return FindTarget::GetTargets(
      Root(), FindTarget::kSearchRadius,
      [this](const Object& target) { return AcceptTarget(target); }, LayerTarget(),
      TargetSortType::nearest, Range());
}

std::vector<Object*> Object_Attack::GetTargets(const FindTarget::Filter& condition) const {
  // AcceptTarget is not applied here, so any test of range, or against the unit itself, is up to
  // the condition.
  return FindTarget::GetTargets(Root(), FindTarget::kSearchRadius, condition, LayerTarget(),
                                TargetSortType::nearest);
}

bool Object_Attack::Attack() {
  // Read before SetTargetCurrent overwrites it.
  const bool wasEngaged = engaged;
  Object* target = ChooseTarget(*this);
  // Null is always stored, even if targetCurrent already reads null: a target that left the field
  // would compare equal, and engaged would stay set.
  if (!target || target != targetCurrent) SetTargetCurrent(target);
  if (target) {
    Attack(*target);
  } else if (wasEngaged) {
    ReturnIdle();
  }
  return target != nullptr;
}

}  // namespace tg
