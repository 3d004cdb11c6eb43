#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/combat/object_attack.h"
#include "platform/animation/skeleton.h"

namespace tg {

class PathMovement;

/// The base of every enemy's attack. An enemy holds its fire until it is well onto the map, and
/// leaves alone a unit that is busy with another.
class Enemy_Attack : public Object_Attack, public ITrackListener {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDestroy() override;

  bool CanAttack() const override;
  bool InBattle() const override;
  /// An attack animation holds it as well, until it ends.
  bool WorkOutHold() const override;
  bool AcceptTarget(const Object& candidate) const override;

  void OnTrackBusy(int track, bool busy) override;

 protected:
  void Attack(Object& chosen) override;
  void ReturnIdle() override {}

  virtual std::string GetStateAttack();
  virtual void AnimationState_Event(std::string_view animation, std::string_view event);
  /// Every event of an attack animation is one blow or shot.
  virtual void OnEventAttack(std::string_view animation) = 0;

  Handle<Object> bodyRotate;
  std::vector<ClipName> stateAttacks{"attack"};
  Handle<Skeleton> anim;
  Handle<PathMovement> movement;
  LifeHandle target;  ///< Of the attack in progress.
};

class Enemy_MeleeAttack : public Enemy_Attack {
 protected:
  void OnEventAttack(std::string_view) override { Hit(target, *MakeDamager()); }
};

}  // namespace tg
