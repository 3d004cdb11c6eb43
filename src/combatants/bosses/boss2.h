#pragma once

#include <vector>

#include "combatants/bosses/boss_controller.h"
#include "platform/scene/template.h"

// The second boss, whose actions reach over the whole map.

namespace tg {

class Collider;
class ParticleSystem;
class TowerPlacement;

/// A blow with either fist; the left, if both would hit.
class Boss2_Attack : public Boss_AreaAttack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  bool Attack() override;

  ClipName stateAttackLeft, stateAttackRight;
  Handle<Object> posAttackLeft, posAttackRight;
};

/// A gust that freezes the units and towers within an area.
class Boss2_BlowWind : public BossAction {
 public:
  void Describe(Fields& fields) override;
  bool CanAction() override { return true; }

 private:
  void OnEventSkill() override;

  Handle<ParticleSystem> windParticle;
  Handle<Collider> col;
  LayerMask layerTarget;
};

/// The cracked ground under a tower, in one of three stages.
class BrokenLand : public Component {
 public:
  static constexpr int kStages = 3;

  void Describe(Fields& fields) override;

  int State() const { return state; }
  void SetState(int value);

 private:
  std::array<Handle<Object>, kStages> stateObjs;
  Handle<ParticleSystem> particle;
  int state = 0;
};

/// Cracks the ground under some towers, and deepens every earlier crack. The fourth strike on a
/// placement destroys its tower.
class Boss2_Smash : public BossAction {
 public:
  void Describe(Fields& fields) override;
  bool CanAction() override;

 private:
  struct Crack {
    Handle<TowerPlacement> placement;
    Handle<BrokenLand> land;
  };

  void OnEventSkill() override;
  void Attack(TowerPlacement& placement);

  const Template *brokenLand = nullptr, *explosiveSource = nullptr;
  LayerMask layerTarget;
  std::vector<Crack> cracks;
  std::vector<Handle<TowerPlacement>> targets;
};

/// Hurls a boulder of ice at one unit. If that survives, the boulder bursts on those around it.
class Boss2_Throw : public BossShot {
 public:
  void Describe(Fields& fields) override;

 private:
  std::vector<Object*> Candidates() const override;
  void OnEventSkill() override;
  void Burst(Object& struck);

  const Template* bulletSource = nullptr;
};

}  // namespace tg
