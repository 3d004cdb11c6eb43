#pragma once

#include "combatants/towers/tower_element.h"
#include "platform/scene/template.h"

// The wizard and frost towers: souls that fly at several targets at once.

namespace tg {

class ParticleSystem;

class MageTower_Data : public Tower_Data {
 public:
  float Damage() const override;
  float Range() const override;
};

class MageTower_Attack : public TowerTarget_Attack {
 public:
  /// With the fourth rank skill it slows its victims for a moment.
  SharedDamager MakeDamager() override;
  int CountFire() const;
};

class MageElement_Attack : public AnimatedElement {
 public:
  void Describe(Fields& fields) override;

 private:
  void Fire() override;

  const Template* soulSource = nullptr;
  Handle<Object> posAttack;
};

/// Swaps an enemy for a decoy.
class MageElement_Dummy : public TowerElement_SkillAction {
 public:
  void Describe(Fields& fields) override;
  float TimeAction() const override { return QuickerByLevel(5); }

 private:
  bool Action() override;

  const Template* dummySource = nullptr;
  LayerMask layerTarget;
};

/// Heals the allies around the tower.
class MageElement_Heal : public TowerElement_SkillAction {
 public:
  void Describe(Fields& fields) override;
  void Init() override;

 protected:
  bool Action() override;
  /// Of their full health, for each level of the branch.
  virtual float PercentPerLevel() const = 0;

 private:
  float Reach() const { return data->Range() / 2; }

  Handle<Object> magicCircle;
  LayerMask layerTarget;
};

class TowerWizard_Data : public MageTower_Data {};
class TowerWizard_Attack : public MageTower_Attack {};
class TowerWizardElement_Attack : public MageElement_Attack {};
class TowerWizardElement_Dummy : public MageElement_Dummy {};

/// A steady trickle.
class TowerWizardElement_Heal : public MageElement_Heal {
 public:
  float TimeAction() const override { return 1; }

 private:
  float PercentPerLevel() const override { return 5; }
};

class TowerFrost_Data : public MageTower_Data {};
class TowerFrost_Attack : public MageTower_Attack {};
class TowerFrostElement_Attack : public MageElement_Attack {};
class TowerFrostElement_Dummy : public MageElement_Dummy {};

/// A great wave now and then.
class TowerFrostElement_Heal : public MageElement_Heal {
 public:
  void Describe(Fields& fields) override;
  float TimeAction() const override { return 10; }

 private:
  bool Action() override;
  float PercentPerLevel() const override { return 50; }

  Handle<ParticleSystem> healParticle;
};

}  // namespace tg
