#pragma once

#include "battle/combat/damager.h"

namespace tg {

class Character_Affect;
class Object_Data;

/// Takes hits for its object, and reports the one that knocks it down.
class Object_TakeDamage : public Component, public IDamageable {
 public:
  void OnCreate() override;
  void TakeDamage(Damager& damager) override;

  /// Knocks it down without a hit or a killer.
  void Execution();

  /// Once a life: the victim, and whoever did it, if anyone.
  Signal<Object&, Component*> onKnockedDown;

 protected:
  virtual void DamageHandle(Damager& damager);

  Handle<Object_Data> data;
};

/// The intake of a character: a shield stops a hit, and weakening makes it worse.
class Character_TakeDamage : public Object_TakeDamage {
 public:
  void OnCreate() override;

 protected:
  void DamageHandle(Damager& damager) override;

  Handle<Character_Affect> affect;
};

}  // namespace tg
