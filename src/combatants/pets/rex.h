/*
 * Declares Rex's two skills, whose conditions differ: clones are called only against a target,
 * while the roar needs none.
 */
#pragma once

#include "combatants/pets/pet.h"

namespace tg {

/// Calls three short-lived clones.
class Rex_Skill1 : public Pet_AutoSkill {
 public:
  void Describe(Fields& fields) override;
  float TimeAttack() const override { return data->StatsAs<RexData>().timeSkill1; }
  bool CanAttack() const override {
    return Pet_AutoSkill::CanAttack() && data->HasSkill(1) && HasTarget();
  }

 private:
  void OnEventSkill() override;

  const Template* cloneSource = nullptr;
};

/// A roar that powers up the allies far around.
class Rex_Skill2 : public Pet_AutoSkill {
 public:
  void Describe(Fields& fields) override;
  float TimeAttack() const override { return data->StatsAs<RexData>().timeSkill2; }
  // The roar helps allies, so it goes off whenever it is ready, even with no enemy about.
  bool CanAttack() const override { return Pet_AutoSkill::CanAttack() && data->HasSkill(2); }

 private:
  void OnEventSkill() override;

  // Its own mask, because the one that Foes uses selects enemies.
  LayerMask layerTarget;
};

}  // namespace tg
