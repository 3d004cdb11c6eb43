#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/object_attack.h"
#include "platform/animation/skeleton.h"

namespace tg {

class Ally_Controller;
class Ally_Motor;
struct AudioPackClip;

/// The attack of an ally: it picks targets around its rally point, and walks up to them to strike.
class Ally_Attack : public Object_Attack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  bool CanAttack() const override;
  Vec3 Root() const override;
  void CancelAttack() override;

 protected:
  void Attack(Object& chosen) override;
  void ReturnIdle() override;

  /// How near it must be to the edge of its target.
  virtual float RangeToAttack() const = 0;
  virtual std::string GetStateAttack();
  virtual void AnimationState_Event(std::string_view animation, std::string_view event);
  /// Every event of an attack animation is one blow or shot.
  virtual void OnEventAttack() = 0;
  void CallAttack();
  /// Joins the attackers of `next` and leaves those of its current target, as a melee fighter does.
  void Engage(Object* next);

  Handle<Object> bodyRotate;
  std::vector<ClipName> stateAttacks{"attack"};
  bool melee = false;  ///< It stands beside its target, not merely within reach.
  Handle<Skeleton> anim;
  Handle<Ally_Motor> motor;
  Handle<Ally_Controller> controller;
  LifeHandle target;  ///< Of the attack in progress.
};

/// Fights hand to hand, which makes its target stop and fight back.
class Ally_MeleeAttack : public Ally_Attack {
 public:
  Ally_MeleeAttack() { melee = true; }

  void Describe(Fields& fields) override;
  void SetTargetCurrent(Object* next) override;

 protected:
  float RangeToAttack() const override { return 0.25f; }
  void OnEventAttack() override;

 private:
  std::vector<const AudioPackClip*> sounds;
};

}  // namespace tg
