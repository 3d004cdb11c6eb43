#pragma once

#include "battle/combat/object_data.h"
#include "battle/combat/object_take_damage.h"
#include "combatants/allies/ally_attack.h"

// The guards and wolves that towers put on the road.

namespace tg {

class SquadTower_Attack;

/// The numbers of a unit, which are those of its tower's level, rank and buffs.
class SquadUnit_Data : public Object_Data {
 public:
  void Describe(Fields&) override {}

  /// Binds it to a tower for the life that is about to begin.
  void Enlist(SquadTower_Attack& home);

  float Damage() const override;
  float HpMax() const override;
  float TimeAttack() const override;

  Handle<SquadTower_Attack> tower;
};

class Guard_Data : public SquadUnit_Data {};
class Wolf_Data : public SquadUnit_Data {};

/// The lone wolf, as strong as the pack that it replaces.
class Wolf_Branch2_Data : public Wolf_Data {
 public:
  float Damage() const override;
  float HpMax() const override;
};

class SquadUnit_Attack : public Ally_MeleeAttack {
 public:
  void Describe(Fields& fields) override;
  SharedDamager MakeDamager() override;

 private:
  float percentageCrit = 0;
};

class Guard_Attack : public SquadUnit_Attack {};
class Wolf_Attack : public SquadUnit_Attack {};

/// Raises a guard's shield at regular times.
class Guard_Shield : public Component, public IObjectInit {
 public:
  void Describe(Fields& fields) override;
  void OnObjectInited() override { Restart(IEShield()); }

 private:
  Routine IEShield();

  float timeShield = 0, timeReloadShield = 0;
};

/// Now and then the wolf freezes itself solid, and heals in the ice.
class Wolf_Branch1_Freeze : public Base_Attack {
 public:
  void Describe(Fields& fields) override;
  float TimeAttack() const override { return timeReload; }

 private:
  float TimeDelay() const override { return timeReload; }
  bool Attack() override;
  Routine IEFreeze();

  float timeFreeze = 0, timeReload = 0, percentHeal = 0;
};

/// Nothing hurts this wolf while it is frozen.
class Wolf_Branch1_TakeDamage : public Character_TakeDamage {
 protected:
  void DamageHandle(Damager& damager) override;
};

}  // namespace tg
