#pragma once

#include <vector>

#include "battle/combat/find_target.h"
#include "battle/combat/object_data.h"
#include "battle/movement/enemy_motor.h"
#include "combatants/enemies/enemy_attack.h"
#include "foundation/data/enemy_data.h"

// How a boss acts: a basic attack, and beside it special actions during which it stands still.

namespace tg {

/// Every few seconds, plays one of its object's `BossAction`s, drawn from those that can be used.
class Boss_Controller : public Base_Attack {
 public:
  void OnCreate() override { anim = Owner().RequireInChildren<Skeleton>(); }

  float TimeAttack() const override;
  bool CanAttack() const override;

  /// Whether a special action is playing.
  bool Action() const;

 private:
  bool Attack() override;

  Handle<Skeleton> anim;
  float timePlus = 0;  ///< The length of the last action.
};

/// A special action. Its effect lands on each event of its animation.
class BossAction : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("stateAction", stateAction); }
  void OnCreate() override;

  /// It may also choose its targets.
  virtual bool CanAction() = 0;
  /// Plays it, and returns its length.
  float Action();

 protected:
  virtual void OnEventSkill() = 0;
  SharedDamager MakeDamager(float factor = 1) {
    return Damager::Make(data->Damage() * factor, this);
  }

  Handle<Object_Data> data;

 private:
  ClipName stateAction;
};

/// A special action that fires one shot at a target drawn at random.
class BossShot : public BossAction {
 public:
  void Describe(Fields& fields) override;
  bool CanAction() override;

 protected:
  virtual std::vector<Object*> Candidates() const;

  Handle<Object> posAttack;
  LayerMask layerTarget;
  LifeHandle target;
};

/// The basic attack of a boss that fights as an enemy does.
class Boss_Attack : public Enemy_Attack {
 public:
  bool CanAttack() const override {
    return Enemy_Attack::CanAttack() && !Require<Boss_Controller>()->Action();
  }

 protected:
  void OnEventAttack(std::string_view) override {}
};

/// The basic attack of a boss that pounds whatever stands at some spot.
class Boss_AreaAttack : public Base_Attack {
 public:
  void Describe(Fields& fields) override { fields.Required("layerTarget", layerTarget); }

  float TimeAttack() const override { return Require<Object_Data>()->TimeAttack(); }
  bool CanAttack() const override;

 protected:
  /// Starts the blow if anyone stands at the spot, and says whether it did.
  bool WindUp(Vec3 spot, const std::string& animation);
  void Pound(Vec3 spot);

 private:
  std::vector<Object*> TargetsAt(Vec3 spot) const;

  LayerMask layerTarget;
};

class Boss_Motor : public Enemy_Motor {
 public:
  float SpeedMovement() const override {
    return Require<Boss_Controller>()->Action() ? 0 : Enemy_Motor::SpeedMovement();
  }
};

/// How far the first boss reaches with its actions.
inline constexpr float kBossReach = 10;

}  // namespace tg
