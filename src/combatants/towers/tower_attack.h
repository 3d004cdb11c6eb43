#pragma once

#include <array>
#include <vector>

#include "battle/combat/base_attack.h"
#include "battle/combat/find_target.h"
#include "combatants/towers/tower_data.h"

namespace tg {

class Tower_Affect;
class TowerElement_Attack;

/// A tower's attack loop. Each of its five looks is an element, and the current one does the work.
class Tower_Attack : public Base_Attack {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  float TimeAttack() const override { return data->TimeAttack(); }
  bool CanAttack() const override;
  virtual float Range() const { return data->Range(); }

  Handle<Tower_Data> data;

 protected:
  virtual void OnLevelChanged(int level, int branch, int levelBranch);

  Handle<TowerElement_Attack> current;

 private:
  std::array<Handle<TowerElement_Attack>, 3> elements;
  std::array<Handle<TowerElement_Attack>, 2> elementsBranch;
  Handle<Tower_Affect> affect;
};

/// A tower that shoots. Left to itself, it takes the enemy that is nearest to its exit.
class TowerTarget_Attack : public Tower_Attack {
 public:
  void Describe(Fields& fields) override;

  virtual Vec3 Root() const { return Position(); }
  /// A new record for one attack.
  virtual SharedDamager MakeDamager() { return Damager::Make(data->Damage(), this); }
  virtual void CancelAttack() { targetCurrent = nullptr; }
  virtual bool AcceptTarget(const Object& target) const;

  Object* TargetCurrent() const { return targetCurrent; }
  std::vector<Object*> GetTargets() const;
  std::vector<Object*> GetTargets(const FindTarget::Filter& condition) const;
  /// At most `most` targets, with `first`, if it is still on the field, at their head.
  std::vector<Object*> GetTargetsLedBy(Object* first, int most) const;

  LayerMask layerTarget;

 protected:
  bool Attack() override;
  virtual void ElementAttack();

 private:
  LifeHandle targetCurrent;
};

/// A tower that needs no target to act.
class TowerAuto_Attack : public Tower_Attack {
 protected:
  bool Attack() override;
};

}  // namespace tg
