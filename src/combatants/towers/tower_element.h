#pragma once

#include "combatants/towers/tower_attack.h"
#include "platform/animation/skeleton.h"

namespace tg {

/// One of a tower's five looks, which acts for it while it is the current one.
class TowerElement_Attack : public Component {
 public:
  virtual void Attack() = 0;
};

/// An element that winds up, and fires on each event of that animation.
class AnimatedElement : public TowerElement_Attack {
 public:
  void Describe(Fields& fields) override { fields.Optional("stateAttack", stateAttack); }
  void OnCreate() override;
  void Attack() override;

 protected:
  virtual void Fire() = 0;

  Handle<TowerTarget_Attack> attack;
  LifeHandle mainTarget;

 private:
  ClipName stateAttack = "attack";
  Handle<Skeleton> anim;
};

/// The skill of a branch, used at intervals while the tower is not disabled.
class TowerElement_SkillAction : public Component {
 public:
  void OnCreate() override;

  /// Begins afresh; the tower calls it on every change of level and every buff.
  virtual void Init() { Restart(IEAction()); }

  virtual float TimeAction() const = 0;

 protected:
  /// Says whether there was anything to do.
  virtual bool Action() = 0;
  bool CanAction() const { return attack->CanAttack(); }
  /// `seconds` at the branch's first level, and less at each further one.
  float QuickerByLevel(float seconds) const {
    return seconds / (1 + (data->LevelBranch - 1) * 0.3f);
  }

  Handle<Tower_Data> data;
  Handle<TowerTarget_Attack> attack;

 private:
  Routine IEAction();
};

}  // namespace tg
