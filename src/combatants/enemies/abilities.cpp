/*
 * Gives enemies abilities that all run the same way: the base attack class calls Attack, which
 * plays a clip on the action track, and an event of that clip calls OnEventAbility, where the
 * subclass applies its effect. Time therefore passes between the choice to act and the effect, and
 * a target chosen at the start is checked again at the event. Subclasses narrow CanAttack by
 * adding conditions to the inherited one. The caster's motor watches the same track to hold the
 * enemy still.
 */
#include "combatants/enemies/abilities.h"

#include "battle/combat/character_affect.h"
#include "battle/combat/object_attack.h"
#include "battle/combat/object_data.h"
#include "battle/combat/tracks.h"
#include "battle/effects/ice_road.h"
#include "combatants/projectiles/hazards.h"
#include "foundation/pool/pooling_manager.h"
#include "platform/render/particle_system.h"

namespace tg {
namespace {

constexpr float kFellowRange = 3;
constexpr float kCurseExtraRange = 1;

}  // namespace

// The clip's key in content depends on the subclass: stateAction by default, stateDeactive for a
// curse, stateBombing for the mines.
void Enemy_Ability::Describe(Fields& fields) {
  fields.Required(stateField, state);
  fields.Required("timeLoad", timeLoad);
}

// A subclass with its own OnCreate must call this one, or its clip would play without any effect.
void Enemy_Ability::OnCreate() {
  OnClipEvent(*this, state, [this] { OnEventAbility(); });
}

bool Enemy_Ability::Attack() {
  Owner().RequireInChildren<Skeleton>()->PlayOnce(kActionTrack, state);
  return true;
}

std::vector<Object*> Enemy_Ability::Fellows() const {
  // The mask comes from the enemy's own layer, so the search follows the enemy if it is put on
  // another one.
  return FindTarget::GetTargets(Position(), kFellowRange, LayerMask::Of(Owner().GetLayer()));
}

void Enemy_CasterMotor::OnCreate() {
  Enemy_Motor::OnCreate();
  anim = Owner().RequireInChildren<Skeleton>();
}

// Any clip on the action track stops the enemy, not just an ability's; the appear clip of
// Enemy_Appear plays there too.
float Enemy_CasterMotor::SpeedMovement() const {
  return anim->IsBusy(kActionTrack) ? 0 : Enemy_Motor::SpeedMovement();
}

void Enemy7_BuffSpeed::Describe(Fields& fields) {
  Enemy_Ability::Describe(fields);
  fields.Required("percentSpeed", percentSpeed);
  fields.Required("timeBuff", timeBuff);
}

void Enemy7_BuffSpeed::OnEventAbility() {
  for (const Object* fellow : Fellows())
    Affect(*fellow, &ISpeedup::Speedup, percentSpeed, timeBuff);
}

void Enemy9_Heal::Describe(Fields& fields) {
  Enemy_Ability::Describe(fields);
  fields.Required("percentHeal", percentHeal);
}

void Enemy9_Heal::OnEventAbility() {
  for (const Object* fellow : Fellows()) {
    // The share is of each fellow's own maximum: 20 percent heals 30 for one with 150 and 60 for
    // one with 300.
    Affect(*fellow, &IHeal::Heal, "RedHeal",
           fellow->Require<Object_Data>()->HpMax() * percentHeal / 100);
  }
}

void Enemy_Curse::Describe(Fields& fields) {
  Enemy_Ability::Describe(fields);
  fields.Required("bodyRotate", bodyRotate);
  fields.Required("layerTarget", layerTarget);
}

bool Enemy_Curse::CanAttack() const {
  return Enemy_Ability::CanAttack() && !Require<Character_Affect>()->IsStun();
}

bool Enemy_Curse::Attack() {
  // An attack range of 2 searches out to 3. The results are not sorted, so the first one is simply
  // whichever the search lists first, not the nearest.
  const std::vector<Object*> found = FindTarget::GetTargets(
      Position(), Require<Object_Data>()->Range() + kCurseExtraRange,
      [this](const Object& candidate) { return MayCurse(candidate); }, layerTarget,
      TargetSortType::none);
  // Leaves before the clip starts, so without a candidate there is neither animation nor effect.
  if (found.empty()) return false;
  target = found.front();
  Extensions::FlipTo(*bodyRotate, 1, target->Position());
  return Enemy_Ability::Attack();
}

void Enemy19_Deactivate::Describe(Fields& fields) {
  Enemy_Curse::Describe(fields);
  fields.Required("timeDeactive", timeDeactive);
}

void Enemy19_Deactivate::OnEventAbility() {
  // The target may have ended between the start of the clip and this event, in which case the
  // curse is lost.
  if (target) Affect(*target, &IDeactivate::Deactive, "FireRope", timeDeactive);
}

void Enemy22_Psychosis::Describe(Fields& fields) {
  Enemy_Curse::Describe(fields);
  fields.Required("timePsychosis", timePsychosis);
}

bool Enemy22_Psychosis::MayCurse(const Object& unit) const {
  const Character_Affect* affect = unit.Get<Character_Affect>();
  // A unit without Character_Affect passes. One already under psychosis is filtered out during the
  // search, so the curse goes to another in range instead of being spent twice.
  return !affect || !affect->IsPsychosis();
}

void Enemy22_Psychosis::OnEventAbility() {
  if (target) Affect(*target, &IPsychosis::Psychosis, "QuestMark", timePsychosis);
}

void Enemy26_Bombing::Describe(Fields& fields) {
  Enemy_Ability::Describe(fields);
  fields.Required("mineSource", mineSource);
  fields.Required("layerTarget", layerTarget);
  fields.Required("damageMine", damageMine);
}

void Enemy26_Bombing::OnEventAbility() {
  // The mine's damage is the figure set in content, not the enemy's own Damage().
  PoolingManager::Take<Mine>(*mineSource, Position())
      .Action(Damager::Make(damageMine, this), layerTarget);
}

void Enemy40_IceSpray::Describe(Fields& fields) {
  Enemy_Ability::Describe(fields);
  fields.Required("iceSpayCollider", iceSpayCollider);
  fields.Required("iceSprayParticle", iceSprayParticle);
  fields.Required("timeFreeze", timeFreeze);
}

bool Enemy40_IceSpray::CanAttack() const {
  // The target belongs to the enemy's ordinary attack, so both components must sit on the same
  // object.
  return Enemy_Ability::CanAttack() && Require<Object_Attack>()->TargetCurrent();
}

void Enemy40_IceSpray::OnEventAbility() {
  const LayerMask layers = Require<Object_Attack>()->LayerTarget();
  // Victims are gathered at the event, so whoever has entered the collider since the clip began is
  // frozen, and whoever has left is spared. The layers are those of the ordinary attack.
  for (const Object* victim : FindTargetCollider::GetTargets(*iceSpayCollider, layers)) {
    Affect(*victim, &IFreeze::Freeze, timeFreeze);
  }
  iceSprayParticle->Play();
}

void Enemy44_IceSpray::Describe(Fields& fields) {
  Enemy_Ability::Describe(fields);
  fields.Required("iceSource", iceSource);
  fields.Required("posAttack", posAttack);
  fields.Required("iceSprayParticle", iceSprayParticle);
}

bool Enemy44_IceSpray::CanAttack() const {
  // The overlap test keeps a second patch from being laid where one already covers the spot. It is
  // made when the ability starts, not at the event that lays the ice.
  return Enemy_Ability::CanAttack() && Require<Enemy_Motor>()->horizontal &&
         !Extensions::OverlapPoint<IceRoad>(posAttack->Position());
}

void Enemy44_IceSpray::OnEventAbility() {
  iceSprayParticle->Play();
  PoolingManager::GetObjectPooled(*iceSource, posAttack->Position());
}

}  // namespace tg
