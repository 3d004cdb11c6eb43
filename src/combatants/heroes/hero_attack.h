#pragma once

#include "combatants/allies/ally_attack.h"
#include "combatants/heroes/hero_data.h"

namespace tg {

class Hero_Skill;

/// A hero's basic attack. It waits while the hero's skill plays.
class Hero_Attack : public Ally_Attack {
 public:
  void OnCreate() override;

  bool CanAttack() const override;
  SharedDamager MakeDamager() override;

 protected:
  Handle<Hero_Data> hero;
  Handle<Hero_Skill> skill;
};

class Hero_MeleeAttack : public Hero_Attack {
 public:
  Hero_MeleeAttack() { melee = true; }

  void SetTargetCurrent(Object* next) override;

 protected:
  float RangeToAttack() const override { return 0.35f; }
  void OnEventAttack() override;
  /// The ring of a sword on its victim.
  static void PlayBlowSound();
};

class Hero_RangeAttack : public Hero_Attack {
 public:
  void Describe(Fields& fields) override;

 protected:
  float RangeToAttack() const override { return Range(); }

  Handle<Object> posAttack;  ///< Where its shots leave from.
};

}  // namespace tg
