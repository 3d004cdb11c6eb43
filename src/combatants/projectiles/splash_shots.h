#pragma once

#include <functional>

#include "combatants/projectiles/projectile.h"

// Shots that hit everything around the place where they land.

namespace tg {

/// Told where a shot has landed.
using Landing = std::function<void(Vec3)>;

/// A shot that leaves an explosion.
class ExplosiveShot : public Projectile {
 public:
  void Describe(Fields& fields) override { fields.Required("explosiveSource", explosiveSource); }

 protected:
  const Template* explosiveSource = nullptr;
};

/// Climbs, then spirals in on its target.
class Rocket : public ExplosiveShot {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Fire(Object& target, SharedDamager damager, LayerMask layerTarget, float rangeExplosive);

 private:
  Handle<Object> rocket;
};

class CannonBall : public ExplosiveShot {
 public:
  void Describe(Fields& fields) override;
  /// With `spead` it bursts a second time.
  void Fire(Vec3 point, SharedDamager damager, float rangeExplosive, bool spead,
            LayerMask layerTarget);

 private:
  void Spread(Damager& damager, float rangeExplosive, LayerMask layerTarget);

  const Template* explosiveSpreadSource = nullptr;
  Handle<Object> cannon;
};

/// A lobbed bomb, stone or flask.
class BulletParabol : public ExplosiveShot {
 public:
  void Fire(Vec3 point, SharedDamager damager, float rangeExplosive, LayerMask layerTarget,
            Landing landed = {});
};

/// Something lobbed that does no harm itself.
class ObjectParabol : public ExplosiveShot {
 public:
  void Fire(Vec3 point, float rangeExplosive, Landing landed);
};

class Meteorite : public ExplosiveShot {
 public:
  void Fire(Vec3 point, SharedDamager damager, float rangeExplosive, LayerMask layerTarget);
};

/// An arrow that is shot at a place, and stays stuck there.
class AreaArrow : public Projectile {
 public:
  void Describe(Fields& fields) override { looks.Describe(fields); }
  void Fire(Vec3 point, SharedDamager damager, float rangeExplosive, LayerMask layerTarget);

 protected:
  virtual void FlyTo(Vec3 point, std::function<void()> onArrival) = 0;

 private:
  ArrowLooks looks;
};

class ArrowArea : public AreaArrow {
 public:
  void OnCreate() override;

 private:
  void FlyTo(Vec3 point, std::function<void()> onArrival) override;
};

class ArrowStraightArea : public AreaArrow {
 private:
  void FlyTo(Vec3 point, std::function<void()> onArrival) override;
};

}  // namespace tg
