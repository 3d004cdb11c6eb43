/*
 * Gives the swordsman his spin, his stunning chop and his falling sword. GetStateAttack draws
 * which clip an attack plays, and the events of that clip lead to AttackRotate or AttackChopSword,
 * so the choice is carried by the clip's name alone. The aimed skill works apart from this and
 * takes a sword from the pool.
 */
#include "combatants/heroes/swordsman.h"

#include "battle/combat/status_effects.h"
#include "combatants/projectiles/area_effects.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "platform/scene/random.h"

namespace tg {
namespace {

constexpr float kSpinRange = 1, kSpinDamageShare = 0.125f;

}  // namespace

void Swordsman_Attack::Describe(Fields& fields) {
  Hero_MeleeAttack::Describe(fields);
  fields.Required("stateRotationAttack", stateRotationAttack);
  fields.Required("stateChopSword", stateChopSword);
}

// The extra critical draw covers ordinary blows, spins and chops built here. The aimed skill uses
// the MakeDamager of Hero_Skill and does not pass through it.
SharedDamager Swordsman_Attack::MakeDamager() {
  SharedDamager damager = Hero_MeleeAttack::MakeDamager();
  if (hero->DrawIntrinsic(3, Stats().percentIntrinsic3))
    damager->actions.push_back(DamageAction::crit);
  return damager;
}

std::string Swordsman_Attack::GetStateAttack() {
  if (hero->DrawIntrinsic(1, Stats().percentIntrinsic1)) {
    // Its dozen strikes come too close together for a sound each, so the whirl is heard once.
    AudioManager::PlaySoundStatic("sword_spin");
    return stateRotationAttack;
  }
  // Drawn among the attacks that are not spins, so that its share of all attacks is as stated.
  if (hero->HasIntrinsic(2) &&
      Random().Float(0, 100 - Stats().percentIntrinsic1) < Stats().percentIntrinsic2) {
    // With 20 percent spins and 10 percent chops, the draw runs from 0 to 80 and succeeds in 12.5
    // percent of the remaining 80, which is 10 percent of all attacks.
    return stateChopSword;
  }
  return Hero_MeleeAttack::GetStateAttack();
}

void Swordsman_Attack::AnimationState_Event(std::string_view animation, std::string_view event) {
  Hero_MeleeAttack::AnimationState_Event(animation, event);
  if (animation == stateRotationAttack) {
    AttackRotate();
  } else if (animation == stateChopSword) {
    AttackChopSword();
  }
}

void Swordsman_Attack::AttackRotate() {
  const SharedDamager damager = MakeDamager();
  // Every event of the whirl strikes once, so a foe that stays for twelve strikes takes 12 * 0.125
  // = 1.5 times a full hit, before criticals.
  damager->damage *= kSpinDamageShare;
  HitAround(Position(), kSpinRange, LayerTarget(), *damager);
}

void Swordsman_Attack::AttackChopSword() {
  Hit(target, *MakeDamager());
  PlayBlowSound();
  // The stun dereferences target, so it is applied only if there is still one after the blow.
  if (target) Affect(*target, &IStun::Stun, "Stun", Stats().timeIntrinsic2);
}

void Swordsman_Skill::Describe(Fields& fields) {
  Hero_Skill::Describe(fields);
  fields.Required("swordSource", swordSource);
}

void Swordsman_Skill::OnEventSkill() {
  Sword& sword = PoolingManager::Take<Sword>(*swordSource, skillPoint);
  // Set for both directions, since a pooled sword may keep the facing of its last use.
  sword.Owner().SetFlipped(skillPoint.x >= Position().x);
  sword.Fire(skillPoint, MakeDamager(), Range(), LayerTarget());
}

}  // namespace tg
