#pragma once

#include "combatants/pets/pet.h"
#include "platform/animation/skeleton.h"

namespace tg {

class Object_TakeDamage;

/// Heals her hero.
class Sylvia_Skill1 : public Pet_AutoSkill {
 public:
  float TimeAttack() const override { return data->StatsAs<SylviaData>().timeSkill1; }
  bool CanAttack() const override { return Pet_AutoSkill::CanAttack() && data->HasSkill(1); }

 private:
  void OnEventSkill() override;
};

/// Gives her life to bring her fallen hero back at once. `stateRevival` is her death animation.
class Sylvia_Skill2 : public Component, public IObjectInit, public IObjectDestroy {
 public:
  void Describe(Fields& fields) override { fields.Required("stateRevival", stateRevival); }
  void OnCreate() override;
  void OnObjectInited() override;
  void OnObjectDestroyed() override;

 private:
  Routine IEWait();
  void RevivalHero();
  Object_TakeDamage& HeroIntake() const;

  ClipName stateRevival;
  Handle<Pet_Data> data;
  bool sacrificed = false;  ///< She fell for her hero, and not to an enemy.
};

}  // namespace tg
