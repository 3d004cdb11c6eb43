#pragma once

#include <string>

#include "combatants/projectiles/projectile.h"

// Weapons that stay where they are put, and hit everything around them.

namespace tg {

/// Arrows that fall one by one around a point.
class ArrowRain : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("arrowSource", arrowSource); }
  void Fire(Vec3 point, SharedDamager damager, float range, int countArrow, LayerMask layerTarget);

 private:
  Routine IEFire(Vec3 point, SharedDamager damager, float range, int countArrow,
                 LayerMask layerTarget);

  const Template* arrowSource = nullptr;
};

/// Hits once a second for a while.
class FireStorm : public Weapon {
 public:
  void Fire(SharedDamager damager, float range, float time, LayerMask layerTarget);

 private:
  Routine IEFire(SharedDamager damager, float range, float time, LayerMask layerTarget);
};

/// Hits at once. Its own animation ends it.
class StraightLightning : public Weapon {
 public:
  void Fire(Vec3 point, const SharedDamager& damager, float range, LayerMask layerTarget);
};

/// A weapon that keeps its blow until its own animation says when.
class TimedWeapon : public Weapon {
 protected:
  void Arm(Vec3 point, SharedDamager record, float reach, LayerMask layers);
  void Discharge() { SplashAgain(*damager, range, layerTarget); }

 private:
  SharedDamager damager;
  float range = 0;
  LayerMask layerTarget;
};

/// A beanstalk that hits at every event of its growing animation, and then stands in the way.
class MagicBean : public TimedWeapon {
 public:
  void Describe(Fields& fields) override { fields.Optional("stateAppear", stateAppear); }
  void OnCreate() override;
  void Fire(Vec3 point, SharedDamager damager, float range, float time, LayerMask layerTarget);

 private:
  std::string stateAppear = "appear";
};

/// A great sword from the sky. Its own animation calls `Attack`, and ends it.
class Sword : public TimedWeapon {
 public:
  void Describe(Fields& fields) override { fields.Action("Attack", this, &Sword::Attack); }
  void Fire(Vec3 point, SharedDamager damager, float range, LayerMask layerTarget);
  void Attack();
};

}  // namespace tg
