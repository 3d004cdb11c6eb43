#pragma once

#include "battle/movement/enemy_motor.h"
#include "combatants/enemies/enemy_attack.h"
#include "combatants/projectiles/splash_shots.h"

// The enemies that do not simply strike. Each class is named for the kind that carries it.

namespace tg {

/// An enemy that fires something from a point on its body.
class Enemy_RangeAttack : public Enemy_Attack {
 public:
  void Describe(Fields& fields) override;

 protected:
  /// `sourceField` is what content calls the shot's template.
  explicit Enemy_RangeAttack(const char* sourceField) : sourceField(sourceField) {}

  /// Fires a shot that follows the target.
  void Shoot(SharedDamager damager);
  /// Lobs a shot at where the target stands.
  void Lob(float blast, Landing landed = {});

  static constexpr float kStoneBlast = 0.7f, kBombBlast = 0.75f;  ///< The radii of lobbed shots.

 private:
  const char* sourceField;
  const Template* source = nullptr;
  Handle<Object> posAttack;
};

/// Throws stones.
class Enemy17_Attack : public Enemy_RangeAttack {
 public:
  Enemy17_Attack() : Enemy_RangeAttack("stoneSource") {}

 private:
  void OnEventAttack(std::string_view) override { Lob(kStoneBlast); }
};

/// Sends three ghosts, one after another.
class Enemy19_Attack : public Enemy_RangeAttack {
 public:
  Enemy19_Attack() : Enemy_RangeAttack("soulSource") {}

 private:
  void OnEventAttack(std::string_view) override { StartRoutine(IEFire()); }
  Routine IEFire();
};

/// Throws bombs.
class Enemy20_Attack : public Enemy_RangeAttack {
 public:
  Enemy20_Attack() : Enemy_RangeAttack("bulletSource") {}

 private:
  void OnEventAttack(std::string_view) override { Lob(kBombBlast); }
};

class Enemy34_Attack : public Enemy20_Attack {};

/// Sends five ghosts at once, which share one hit between them.
class Enemy22_Attack : public Enemy_RangeAttack {
 public:
  Enemy22_Attack() : Enemy_RangeAttack("buttletSource") {}

 private:
  void OnEventAttack(std::string_view) override;
};

/// Throws flasks that leave a pool of poison, and strikes what stands close.
class Enemy23_Attack : public Enemy_RangeAttack {
 public:
  Enemy23_Attack() : Enemy_RangeAttack("bulletSource") {}
  void Describe(Fields& fields) override;

 private:
  std::string GetStateAttack() override;
  void AnimationState_Event(std::string_view animation, std::string_view event) override;
  void OnEventAttack(std::string_view) override;

  const Template* poisonSource = nullptr;
  ClipName stateAttackMelee;
};

/// Shoots with its first attack animation, and strikes what stands close with its second.
class Enemy37_Attack : public Enemy_RangeAttack {
 public:
  Enemy37_Attack() : Enemy_RangeAttack("bulletSource") {}
  void Describe(Fields& fields) override;

 private:
  std::string GetStateAttack() override;
  void OnEventAttack(std::string_view animation) override;
};

/// Now and then throws itself on its belly and slides.
class Enemy42_Slide : public Base_Attack {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override { SetSlide(false); }
  float TimeAttack() const override { return timeLoad; }

  bool Slide() const { return slide; }

 private:
  bool Attack() override;
  void SetSlide(bool value);

  ClipName stateRun = "run", stateSlide;
  float timeLoad = 0, timeSlide = 0;
  bool slide = false;
};

class Enemy42_Attack : public Enemy_MeleeAttack {
 public:
  bool CanAttack() const override {
    return Enemy_MeleeAttack::CanAttack() && !Require<Enemy42_Slide>()->Slide();
  }
};

class Enemy42_Motor : public Enemy_Motor {
 public:
  float SpeedMovement() const override;
};

}  // namespace tg
