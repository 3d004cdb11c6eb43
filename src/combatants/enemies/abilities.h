#pragma once

#include "battle/combat/base_attack.h"
#include "battle/movement/enemy_motor.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

// What enemies do at intervals besides attacking. Each class is named for the kind that carries it.

namespace tg {

class Collider;
class ParticleSystem;

/// Plays an animation every `timeLoad` seconds; the effect lands on its event.
class Enemy_Ability : public Base_Attack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  float TimeAttack() const override { return timeLoad; }

 protected:
  /// `stateField` is what content calls the animation.
  explicit Enemy_Ability(const char* stateField = "stateAction") : stateField(stateField) {}

  bool Attack() override;
  virtual void OnEventAbility() = 0;
  /// The enemies around it, itself among them.
  std::vector<Object*> Fellows() const;

 private:
  const char* stateField;
  ClipName state;
  float timeLoad = 0;
};

/// Holds its enemy still while an ability plays.
class Enemy_CasterMotor : public Enemy_Motor {
 public:
  void OnCreate() override;
  float SpeedMovement() const override;

 private:
  Handle<Skeleton> anim;
};

class Enemy19_Motor : public Enemy_CasterMotor {};
class Enemy22_Motor : public Enemy_CasterMotor {};
class Enemy27_Motor : public Enemy_CasterMotor {};

/// Spurs its fellows on.
class Enemy7_BuffSpeed : public Enemy_Ability {
 public:
  void Describe(Fields& fields) override;

 private:
  float TimeDelay() const override { return TimeAttack(); }
  void OnEventAbility() override;

  float percentSpeed = 0, timeBuff = 0;
};

/// Heals its fellows.
class Enemy9_Heal : public Enemy_Ability {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventAbility() override;

  float percentHeal = 0;
};

/// Lays a curse on one thing a little beyond its attack's range.
class Enemy_Curse : public Enemy_Ability {
 public:
  Enemy_Curse() : Enemy_Ability("stateDeactive") {}
  void Describe(Fields& fields) override;
  bool CanAttack() const override;

 protected:
  virtual bool MayCurse(const Object&) const { return true; }

  LifeHandle target;

 private:
  bool Attack() override;

  Handle<Object> bodyRotate;
  LayerMask layerTarget;
};

/// Binds a tower.
class Enemy19_Deactivate : public Enemy_Curse {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventAbility() override;

  float timeDeactive = 0;
};

/// Turns an ally against its own side.
class Enemy22_Psychosis : public Enemy_Curse {
 public:
  void Describe(Fields& fields) override;

 private:
  bool MayCurse(const Object& unit) const override;
  void OnEventAbility() override;

  float timePsychosis = 0;
};

/// Drops mines.
class Enemy26_Bombing : public Enemy_Ability {
 public:
  Enemy26_Bombing() : Enemy_Ability("stateBombing") {}
  void Describe(Fields& fields) override;

 private:
  void OnEventAbility() override;

  const Template* mineSource = nullptr;
  LayerMask layerTarget;
  float damageMine = 0;
};

/// Freezes those in front of it while it fights.
class Enemy40_IceSpray : public Enemy_Ability {
 public:
  void Describe(Fields& fields) override;
  bool CanAttack() const override;

 private:
  void OnEventAbility() override;

  Handle<Collider> iceSpayCollider;
  Handle<ParticleSystem> iceSprayParticle;
  float timeFreeze = 0;
};

/// Lays ice on the road ahead, for its fellows to slide on.
class Enemy44_IceSpray : public Enemy_Ability {
 public:
  void Describe(Fields& fields) override;
  bool CanAttack() const override;

 private:
  void OnEventAbility() override;

  const Template* iceSource = nullptr;
  Handle<Object> posAttack;
  Handle<ParticleSystem> iceSprayParticle;
};

}  // namespace tg
