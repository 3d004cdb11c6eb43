#pragma once

#include "battle/combat/base_attack.h"
#include "battle/combat/object_data.h"
#include "combatants/allies/ally_motor.h"
#include "foundation/data/pet_data.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

// What all pets share.

namespace tg {

struct PetDatabase;
struct AudioPackClip;

/// Brings a hero's pet onto the field, and has it follow the hero's move orders.
class Hero_Pet : public Component {
 public:
  void OnStart() override;
};

/// The numbers of a pet's record at its level.
class Pet_Data : public Object_Data {
 public:
  /// Takes a pet or its clone from the pool, and starts it. A clone has no hero.
  static Object& Summon(const Template& source, Vec3 position, const PetDatabase& record,
                        Object* hero);

  void Describe(Fields&) override {}

  /// Whether the pet's level has opened the skill, 1 or 2.
  bool HasSkill(int skill) const;

  Handle<Object> hero;
  const PetDatabase* database = nullptr;

 protected:
  void CaculateData() override;
};

class Pet_Motor : public Ally_Motor {};

/// Leaves a tombstone where the pet falls, which brings it back.
class Pet_Revival : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("tombStoneSource", tombStoneSource); }
  void OnCreate() override;

 private:
  const Template* tombStoneSource = nullptr;
};

/// A skill that a pet uses by itself at intervals. Its effect lands on its animation's event.
class Pet_AutoSkill : public Base_Attack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  bool CanAttack() const override;

 protected:
  bool Attack() override;
  virtual void OnEventSkill() = 0;

  bool HasTarget() const;
  /// The enemies within `range` of the pet.
  std::vector<Object*> Foes(float range) const;

  Handle<Pet_Data> data;

 private:
  const AudioPackClip* sound = nullptr;
  ClipName stateSkill;
  Handle<Skeleton> anim;
};

}  // namespace tg
