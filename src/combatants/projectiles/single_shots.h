#pragma once

#include "combatants/projectiles/projectile.h"

namespace tg {

/// A shot that follows one target and hits only that one, and only in the life it was aimed at.
class SingleShot : public Projectile {
 public:
  virtual void Fire(Object& target, SharedDamager damager) = 0;
};

/// Flies in an arc. If its target falls first, it sticks in the ground.
class Arrow : public SingleShot {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Fire(Object& target, SharedDamager damager) override;

 private:
  ArrowLooks looks;
  const Template* hitSource = nullptr;
};

/// Flies straight.
class MagicBall : public SingleShot {
 public:
  void Fire(Object& target, SharedDamager damager) override;
};

/// Flies in a gentle curve.
class Soul : public SingleShot {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Fire(Object& target, SharedDamager damager) override;

 private:
  Handle<Object> objectBullet;
  const Template* hitSource = nullptr;
};

/// Wanders around its target before it strikes.
class Ghost : public SingleShot {
 public:
  void Describe(Fields& fields) override;
  void Fire(Object& target, SharedDamager damager) override;

 private:
  Handle<Object> objectBullet;
  const Template* hitSource = nullptr;
};

}  // namespace tg
