/*
 * Overrides how a hero moves, takes hits and heals, and runs the loop behind his auras.
 */
#include "combatants/heroes/hero_body.h"

#include "battle/combat/object_attack.h"
#include "combatants/heroes/hero_skill.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kAuraRange = 1;

}  // namespace

float Hero_Motor::SpeedMovement() const {
  return Require<Hero_Skill>()->IsSkillAction() ? 0 : Ally_Motor::SpeedMovement();
}

void Hero_TakeDamage::DamageHandle(Damager& damager) {
  // Leaves before the base handler, so a prevented hit has none of its effects.
  if (Extensions::Chance(Require<Hero_Data>()->percentagePreventDamage)) return;
  Character_TakeDamage::DamageHandle(damager);
}

float Hero_AutoHeal::TimeAttack() const { return Require<Hero_Data>()->timeHeal; }

bool Hero_AutoHeal::CanAttack() const {
  return Base_Attack::CanAttack() && Require<Hero_Data>()->IsLife();
}

bool Hero_AutoHeal::Attack() {
  Hero_Data& data = *Require<Hero_Data>();
  // A share of full health, not of what is left: with a maximum of 200 and 5 percent, each turn
  // adds 10.
  data.SetHpCurrent(data.HpCurrent() + data.HpMax() * data.healPercentage / 100);
  return true;
}

void Hero_Aura::OnObjectInited() {
  aura->SetActive(Unlocked());
  if (Unlocked()) Restart(IEAttack());
}

Routine Hero_Aura::IEAttack() {
  while (true) {
    // Layers and targets are looked up on every pass, so enemies that come near later are touched
    // too. The first pass does not wait.
    const LayerMask layers = Require<Object_Attack>()->LayerTarget();
    for (Object* target : FindTarget::GetTargets(Position(), kAuraRange, layers)) Touch(*target);
    co_await Seconds(1);
  }
}

}  // namespace tg
