#pragma once

#include "battle/combat/object_data.h"
#include "combatants/allies/ally_attack.h"
#include "foundation/data/tower_database.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

namespace tg {

/// What a turret becomes on its first branch. Its life begins when it has unfolded.
class TurretRobot : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("stateAppear", stateAppear); }
  void OnCreate() override;

  void Init();

 private:
  ClipName stateAppear = "appear";
};

/// Shoots like a tower, and has the health of a unit.
class TurretRobot_Data : public Object_Data {
 public:
  void Describe(Fields& fields) override;

  float Damage() const override { return towerData.damage; }
  float Range() const override { return towerData.range; }
  float TimeAttack() const override { return towerData.timeAttack; }

 private:
  TowerData towerData;
};

class TurretRobot_Attack : public Ally_Attack {
 public:
  void Describe(Fields& fields) override;

 private:
  float RangeToAttack() const override { return Range(); }
  void OnEventAttack() override;

  const Template* rocketSource = nullptr;
  Handle<Object> posAttack;
};

}  // namespace tg
