/*
 * Units fight with numbers worked out from the tower that they are enlisted to. The base record is
 * picked once, in Enlist, while the tower's bonuses and power-up are read again at each call and
 * so take effect in mid-life. Enlist must come before any of these numbers is asked for, since
 * they go through `tower` without a test.
 */
#include "combatants/allies/squad_units.h"

#include "battle/combat/character_affect.h"
#include "combatants/towers/squad_towers.h"
#include "combatants/towers/tower_condition.h"
#include "foundation/data/tower_kinds.h"

namespace tg {
namespace {

constexpr float kPoweredUpTime = 0.5f;
constexpr float kHealGap = 0.5f;

}  // namespace

using Extensions::PlusPercent;

void SquadUnit_Data::Enlist(SquadTower_Attack& home) {
  tower = &home;
  const Tower_Data& level = *home.data;
  data =
      level.Record<SquadTowerDatabase>().GetUnitData(level.Level, level.Branch, level.LevelBranch);
}

// The two bonuses are separate factors, so they compound instead of adding up.
float SquadUnit_Data::Damage() const {
  const Tower_Data& home = *tower->data;
  return Object_Data::Damage() * PlusPercent(home.PercentagePlusDamage()) *
         PlusPercent(home.AtRank(4, home.Record<SquadTowerDatabase>().PercentDamage()));
}

float SquadUnit_Data::HpMax() const {
  const Tower_Data& home = *tower->data;
  return Object_Data::HpMax() *
         PlusPercent(home.AtRank(2, home.Record<SquadTowerDatabase>().PercentHp()));
}

// Half the usual time while the tower's power-up is on: 1.2 seconds become 0.6.
float SquadUnit_Data::TimeAttack() const {
  return Object_Data::TimeAttack() *
         (tower->Require<Tower_Powerup>()->IsAction() ? kPoweredUpTime : 1);
}

// With a tower count of 3, a base damage of 10 becomes 30.
float Wolf_Branch2_Data::Damage() const { return Wolf_Data::Damage() * tower->Count(); }

float Wolf_Branch2_Data::HpMax() const { return Wolf_Data::HpMax() * tower->Count(); }

void SquadUnit_Attack::Describe(Fields& fields) {
  Ally_MeleeAttack::Describe(fields);
  fields.Optional("percentageCrit", percentageCrit);
}

SharedDamager SquadUnit_Attack::MakeDamager() {
  SharedDamager damager = Ally_MeleeAttack::MakeDamager();
  if (Extensions::Chance(percentageCrit)) damager->actions.push_back(DamageAction::crit);
  return damager;
}

void Guard_Shield::Describe(Fields& fields) {
  fields.Required("timeShield", timeShield);
  fields.Required("timeReloadShield", timeReloadShield);
}

// The reload time runs from one raising of the shield to the next, not from its end. With a shield
// of 4 seconds and a reload of 10, the guard is uncovered for 6.
Routine Guard_Shield::IEShield() {
  while (true) {
    Affect(Owner(), &IShield::Shield, "Shield", timeShield);
    co_await Seconds(timeReloadShield);
  }
}

void Wolf_Branch1_Freeze::Describe(Fields& fields) {
  fields.Required("timeFreeze", timeFreeze);
  fields.Required("timeReload", timeReload);
  fields.Required("percentHeal", percentHeal);
}

// Reports success at once; the freezing and healing go on in the routine.
bool Wolf_Branch1_Freeze::Attack() {
  StartRoutine(IEFreeze());
  return true;
}

Routine Wolf_Branch1_Freeze::IEFreeze() {
  Require<Object_Attack>()->CancelAttack();
  Affect(Owner(), &IFreeze::Freeze, timeFreeze);
  // The first heal comes before any wait, and `percentHeal` is the share for one pulse, not for
  // the whole freeze. A freeze of 2 seconds gives 4 pulses, so 5 percent heals 20 in all; one of
  // 2.2 seconds gives a fifth pulse.
  for (float left = timeFreeze; left > 0; left -= kHealGap) {
    Affect(Owner(), &IHeal::Heal, "GreenHeal", Require<Object_Data>()->HpMax() * percentHeal / 100);
    co_await Seconds(kHealGap);
  }
}

void Wolf_Branch1_TakeDamage::DamageHandle(Damager& damager) {
  if (!affect->IsFreeze()) Character_TakeDamage::DamageHandle(damager);
}

}  // namespace tg
