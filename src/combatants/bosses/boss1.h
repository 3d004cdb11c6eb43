#pragma once

#include "combatants/bosses/boss_controller.h"
#include "platform/scene/template.h"

// The first boss. Its first form stands behind a lightning shield; when that falls, its spirit
// flies into the second, which walks.

namespace tg {

class Boss_Appear;

/// A blow all around itself.
class Boss1_Form1_Attack : public Boss_AreaAttack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  bool Attack() override { return WindUp(Position(), stateAttack); }

  ClipName stateAttack = "attack";
};

/// Spits mucus that disables a tower.
class Boss1_Form1_Mucus : public BossShot {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventSkill() override;

  const Template* bulletSource = nullptr;
};

/// Stuns every unit far around.
class Boss1_Form1_Smash : public BossAction {
 public:
  void Describe(Fields& fields) override;
  bool CanAction() override { return !Victims().empty(); }

 private:
  void OnEventSkill() override;
  std::vector<Object*> Victims() const {
    return FindTarget::GetTargets(Position(), kBossReach, layerTarget);
  }

  LayerMask layerTarget;
};

/// Plants a summoning pile on a road.
class Boss1_Form1_Summon : public BossAction {
 public:
  void Describe(Fields& fields) override;
  bool CanAction() override { return true; }

 private:
  void OnEventSkill() override;

  const Template* summoningPileSource = nullptr;
};

/// The spirit, which flies to the second form and wakes it.
class Boss1_Form1_Main : public Component {
 public:
  void Describe(Fields& fields) override;

  void Action();

 private:
  Handle<Boss_Appear> boss2;
};

/// Lets the spirit out on the event of the first form's death animation.
class Boss1_Form1_Transform : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

 private:
  Handle<Boss1_Form1_Main> main;
  ClipName stateDie = "die";
};

/// Two blows, each at a spot of its own.
class Boss1_Form2_Attack : public Boss_Attack {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventAttack(std::string_view animation) override;

  ClipName stateAttack1, stateAttack2;
  Handle<Object> posAttack1, posAttack2;
  const Template* explosiveSource = nullptr;
};

/// Fires its hand off as a rocket.
class Boss1_Form2_HandShoot : public BossShot {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEventSkill() override;

  const Template* rocketSource = nullptr;
};

}  // namespace tg
