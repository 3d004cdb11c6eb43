#pragma once

#include "combatants/pets/pet.h"

namespace tg {

/// Shields its hero.
class Titan_Skill1 : public Pet_AutoSkill {
 public:
  float TimeAttack() const override { return data->StatsAs<TitanData>().timeSkill1; }
  bool CanAttack() const override { return Pet_AutoSkill::CanAttack() && data->HasSkill(1); }

 private:
  void OnEventSkill() override;
};

/// A stomp that hurts and slows the enemies next to it.
class Titan_Skill2 : public Pet_AutoSkill {
 public:
  float TimeAttack() const override { return data->StatsAs<TitanData>().timeSkill2; }
  bool CanAttack() const override {
    return Pet_AutoSkill::CanAttack() && data->HasSkill(2) && HasTarget();
  }

 private:
  void OnEventSkill() override;
};

}  // namespace tg
