#pragma once

#include "combatants/heroes/hero_attack.h"
#include "combatants/heroes/hero_body.h"
#include "combatants/heroes/hero_skill.h"
#include "platform/scene/template.h"

// Dazude, the fire mage.

namespace tg {

/// Magic balls, which may bind their victim or strike harder.
class Dazude_Attack : public Hero_RangeAttack {
 public:
  void Describe(Fields& fields) override;
  SharedDamager MakeDamager() override;

 private:
  void OnEventAttack() override;

  const Template* magicBallSource = nullptr;
};

class Dazude_BurningAura : public Hero_Aura {
 private:
  bool Unlocked() const override { return Require<Hero_Data>()->HasIntrinsic(1); }
  void Touch(Object& target) override;
};

/// A fire storm, which spreads the skill's damage over ten seconds.
class Dazude_Skill : public Hero_Skill {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventSkill() override;

  const Template* fireStormSource = nullptr;
};

}  // namespace tg
