/*
 * Joins a hero's basic attack to his stats and his skill: damage is made as for any ally and then
 * empowered, and attacking is barred while the skill is in action.
 */
#include "combatants/heroes/hero_attack.h"

#include "combatants/heroes/hero_skill.h"
#include "foundation/audio/audio_manager.h"
#include "platform/scene/random.h"

namespace tg {

void Hero_Attack::OnCreate() {
  Ally_Attack::OnCreate();
  hero = Require<Hero_Data>();
  skill = Require<Hero_Skill>();
}

bool Hero_Attack::CanAttack() const { return Ally_Attack::CanAttack() && !skill->IsSkillAction(); }

SharedDamager Hero_Attack::MakeDamager() {
  SharedDamager damager = Ally_Attack::MakeDamager();
  hero->Empower(damager, hero->percentageCrit);
  return damager;
}

void Hero_MeleeAttack::SetTargetCurrent(Object* next) {
  // Engages the new target before the base class is told of it.
  Engage(next);
  Hero_Attack::SetTargetCurrent(next);
}

void Hero_MeleeAttack::OnEventAttack() {
  // Made at the moment of the blow, so each one is empowered afresh.
  Hit(target, *MakeDamager());
  PlayBlowSound();
}

void Hero_MeleeAttack::PlayBlowSound() {
  AudioManager::PlaySoundStatic(fmt::format("sword{}", Random().Int(1, 4)));
}

void Hero_RangeAttack::Describe(Fields& fields) {
  Hero_Attack::Describe(fields);
  fields.Required("posAttack", posAttack);
}

}  // namespace tg
