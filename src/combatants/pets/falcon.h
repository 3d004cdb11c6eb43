/*
 * Declares the falcon's attack and its two skills, the first used at intervals while there is a
 * target, the second a lasting bonus that needs no animation.
 */
#pragma once

#include "combatants/allies/ally_attack.h"
#include "combatants/pets/pet.h"

namespace tg {

// Shoots souls from posAttack at the current target.
class Falcon_Attack : public Ally_Attack {
 public:
  void Describe(Fields& fields) override;

 private:
  float RangeToAttack() const override { return Range(); }
  void OnEventAttack() override;

  const Template* soulSouce = nullptr;
  Handle<Object> posAttack;
};

/// Weakens a few enemies.
class Falcon_Skill1 : public Pet_AutoSkill {
 public:
  float TimeAttack() const override { return data->StatsAs<FalconData>().timeSkill1; }
  bool CanAttack() const override {
    // The cheap shared conditions are tested first; without a target the skill is held back.
    return Pet_AutoSkill::CanAttack() && data->HasSkill(1) && HasTarget();
  }

 private:
  void OnEventSkill() override;
};

/// Lengthens its hero's range.
class Falcon_Skill2 : public Component, public IObjectInit, public IObjectDestroy {
 public:
  void OnObjectInited() override;
  void OnObjectDestroyed() override;

 private:
  // Read afresh for both adding and removing, so it must not change in between.
  float PercentRangeExtent() const {
    return Require<Pet_Data>()->StatsAs<FalconData>().percentRangeSkill2;
  }
  // A reference to the hero's own list, so changes act on the hero directly. The pet must have a
  // hero.
  std::vector<float>& HeroExtents() const;
};

}  // namespace tg
