#pragma once

#include <string>
#include <vector>

#include "combatants/towers/tower_element.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

// The archer and lance towers: a row of figures that shoot at one target.

namespace tg {

/// One figure on a tower.
class Archer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void Attack(Object& aim, SharedDamager record, float timeAttack);

 private:
  void Shoot();

  Handle<Object> bodyRotate, posAttack;
  const Template* weaponSource = nullptr;
  ClipName stateAttack = "attack";
  Handle<Skeleton> anim;
  LifeHandle target;
  SharedDamager damager;
};

class ShooterTower_Data : public Tower_Data {
 public:
  float TimeAttack() const override;
  int Figures() const;
};

class ShooterTower_Attack : public TowerTarget_Attack {
 public:
  /// The first branch makes its victims bleed; the second now and then holds them fast.
  SharedDamager MakeDamager() override;

 protected:
  void ElementAttack() override;

  virtual std::string BleedEffect() const = 0;
  virtual void HoldFast(Object& victim, float time) const = 0;
  /// The fourth rank skill: something heavy comes down on the target.
  virtual void CallFromSky(Vec3 point) = 0;
};

class ShooterElement_Attack : public TowerElement_Attack {
 public:
  void OnStart() override;
  void Attack() override;

 private:
  std::vector<Handle<Archer>> archers;
};

class TowerArcher_Data : public ShooterTower_Data {};
class TowerArcherElement_Attack : public ShooterElement_Attack {};

class TowerArcher_Attack : public ShooterTower_Attack {
 public:
  void Describe(Fields& fields) override;

 private:
  std::string BleedEffect() const override { return "Poison"; }
  void HoldFast(Object& victim, float time) const override;
  void CallFromSky(Vec3 point) override;

  const Template* arrowRainSource = nullptr;
};

class TowerLance_Data : public ShooterTower_Data {};
class TowerLanceElement_Attack : public ShooterElement_Attack {};

class TowerLance_Attack : public ShooterTower_Attack {
 public:
  void Describe(Fields& fields) override;

 private:
  std::string BleedEffect() const override { return "ColdInfection"; }
  void HoldFast(Object& victim, float time) const override;
  void CallFromSky(Vec3 point) override;

  const Template* superLanceSource = nullptr;
};

}  // namespace tg
