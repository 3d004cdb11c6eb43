#pragma once

#include <vector>

#include "battle/combat/base_attack.h"
#include "battle/combat/damager.h"
#include "battle/combat/find_target.h"

namespace tg {

class Character_Affect;
class Object_Data;

/// Hears whether an attack may hold its walker still, so that a step need not ask `InBattle`
/// while it surely would not.
class IHoldListener {
 public:
  /// `mayHold` is false only while `InBattle` is false.
  virtual void OnHoldChanged(bool mayHold) = 0;

 protected:
  ~IHoldListener() = default;
};

/// How a character picks whom to attack: the player's mark if it can, else the target that it has,
/// else the nearest.
class Object_Attack : public Base_Attack {
 public:
  void Describe(Fields& fields) override { fields.Required("layerTarget", layerTarget); }
  void OnCreate() override;
  void OnObjectDestroyed() override { CancelAttack(); }

  float TimeAttack() const override;
  bool CanAttack() const override;
  virtual float Range() const;
  /// Where its range is measured from.
  virtual Vec3 Root() const { return Position(); }
  /// A new record for one hit.
  virtual SharedDamager MakeDamager();

  Object* TargetCurrent() const { return targetCurrent; }
  virtual void SetTargetCurrent(Object* target);
  /// Whether it fights or is being fought, and so stands still.
  virtual bool InBattle() const;
  virtual void CancelAttack();

  /// Is told at once, and then whenever `MayHold` changes. One listener at a time; null for none.
  void SetHoldListener(IHoldListener* heard);
  /// False only while `InBattle` is, kept as `WorkOutHold` last gave it.
  bool MayHold() const { return mayHold; }
  /// Whether it has a target, or had one that has since left the field, or somebody fights it:
  /// all that `InBattle` needs before it looks any further.
  virtual bool WorkOutHold() const { return engaged || !attackers.empty(); }

  /// The layers that it attacks: its own, while it is out of its mind.
  LayerMask LayerTarget() const;
  virtual bool AcceptTarget(const Object& target) const;
  /// The nearest first.
  std::vector<Object*> GetTargets() const;
  std::vector<Object*> GetTargets(const FindTarget::Filter& condition) const;

  LayerMask layerTarget;

  /// Those who fight it hand to hand; they add and remove themselves.
  const std::vector<LifeHandle>& Attackers() const { return attackers; }
  void AddAttacker(Object& fighter);
  /// Removes the fighter, and any that have left the field.
  void RemoveAttacker(const Object& fighter);

 protected:
  bool Attack() override;
  /// Starts one attack: as a rule an animation, whose event delivers the hit.
  virtual void Attack(Object& target) = 0;
  virtual void ReturnIdle() = 0;
  /// Works out `MayHold` again and tells the listener if it changed. Whatever changes what
  /// `WorkOutHold` reads calls this.
  void HoldChanged();

  Handle<Object_Data> data;
  Handle<Character_Affect> affect;

 private:
  LifeHandle targetCurrent;
  std::vector<LifeHandle> attackers;
  IHoldListener* holdListener = nullptr;
  bool engaged = false;  ///< It has a target, or had one that has since left the field.
  bool mayHold = false;
};

}  // namespace tg
