#pragma once

#include "battle/combat/base_attack.h"
#include "battle/combat/damager.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

// Things left on the ground that attack by themselves.

namespace tg {

/// A patch that burns or poisons whatever stands in it, once a second.
class Burn : public Base_Attack {
 public:
  void Fire(SharedDamager record, float time, float reach, LayerMask layers);
  float TimeAttack() const override { return 1; }

 private:
  bool Attack() override;

  SharedDamager damager;
  float range = 0;
  LayerMask layerTarget;
};

/// Goes off when a target comes near, or by itself after a while.
class Mine : public Base_Attack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Action(SharedDamager record, LayerMask layers);
  float TimeAttack() const override { return 0.2f; }

 private:
  bool Attack() override;
  void Explosive();

  const Template* explosiveSource = nullptr;
  ClipName stateAppear = "appear", stateIdle = "idle";
  SharedDamager damager;
  LayerMask layerTarget;
};

}  // namespace tg
