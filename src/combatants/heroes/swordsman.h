#pragma once

#include <string>

#include "combatants/heroes/hero_attack.h"
#include "combatants/heroes/hero_skill.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

namespace tg {

/// Sword blows, with now and then a spin that hits all around him or a chop that stuns.
class Swordsman_Attack : public Hero_MeleeAttack {
 public:
  void Describe(Fields& fields) override;
  SharedDamager MakeDamager() override;

 private:
  std::string GetStateAttack() override;
  void AnimationState_Event(std::string_view animation, std::string_view event) override;
  void AttackRotate();
  void AttackChopSword();
  const HeroSwordsmanData& Stats() const { return hero->StatsAs<HeroSwordsmanData>(); }

  ClipName stateRotationAttack, stateChopSword;
};

/// Drops a giant sword.
class Swordsman_Skill : public Hero_Skill {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventSkill() override;

  const Template* swordSource = nullptr;
};

}  // namespace tg
