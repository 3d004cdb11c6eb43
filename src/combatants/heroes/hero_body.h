#pragma once

#include "battle/combat/base_attack.h"
#include "battle/combat/object_take_damage.h"
#include "combatants/allies/ally_motor.h"

// How a hero's walking, hurts and healing differ from those of other allies.

namespace tg {

/// Stands still while the skill plays.
class Hero_Motor : public Ally_Motor {
 public:
  float SpeedMovement() const override;
};

/// May shrug a hit off altogether.
class Hero_TakeDamage : public Character_TakeDamage {
 protected:
  void DamageHandle(Damager& damager) override;
};

class Hero_AutoHeal : public Base_Attack {
 public:
  float TimeAttack() const override;
  bool CanAttack() const override;

 private:
  bool Attack() override;
};

/// An intrinsic skill that touches every enemy next to the hero, once a second.
class Hero_Aura : public Component, public IObjectInit, public IObjectDestroy {
 public:
  void Describe(Fields& fields) override { fields.Required("aura", aura); }
  void OnObjectInited() override;
  void OnObjectDestroyed() override { aura->SetActive(false); }

 protected:
  virtual bool Unlocked() const = 0;
  virtual void Touch(Object& target) = 0;

 private:
  Routine IEAttack();

  Handle<Object> aura;
};

}  // namespace tg
