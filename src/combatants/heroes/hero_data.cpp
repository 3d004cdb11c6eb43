/*
 * Works out a hero's battle numbers and loads its bonuses onto the hits it makes. CaculateData
 * takes the record, raises it by the worn equipment and by sets of four or six pieces, and stores
 * it in data, while heal and crit percentages go into the hero's own fields. Empower reads those
 * fields later, so the calculation has to come first, and database must be set before that.
 */
#include "combatants/heroes/hero_data.h"

#include "battle/combat/status_effects.h"
#include "foundation/data/equipment_group_ability.h"
#include "foundation/data/equipment_values.h"
#include "foundation/data/hero_database.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kHealSeconds = 10, kHealPercent = 10;

}  // namespace

bool Hero_Data::HasIntrinsic(int skill) const { return database->IsUnlockedSkill(skill); }

// The unlock test comes first, so a locked skill never succeeds and uses up no draw.
bool Hero_Data::DrawIntrinsic(int skill, float percent) const {
  return HasIntrinsic(skill) && Extensions::Chance(percent);
}

void Hero_Data::Empower(const SharedDamager& damager, float critChance) {
  if (Extensions::Chance(critChance)) {
    damager->actions.push_back(DamageAction::crit);
    damager->percentageDamageCrit += percentageDamageCrit;
  }
  // The damage is read when the hit lands, after the victim's intake has raised it.
  const auto healBy = [this, hit = damager.get()](float percent) {
    // The hit is held by a raw pointer because the damager owns these callbacks, and a shared
    // pointer to itself would keep it alive for good. A hit of 80 at 5 percent heals 4.
    return [this, hit, percent](Object&) {
      Affect(Owner(), &IHeal::Heal, "GreenHeal", hit->damage * percent / 100);
    };
  };
  damager->onKilled.Add(this, healBy(healPercentageOnKill));
  damager->onTakeDamage.Add(this, healBy(healPercentageOnDamage));
}

void Hero_Data::CaculateData() {
  using Extensions::PlusPercent;
  using PropertyExtention::GetValue;
  using enum EquipmentGroupID;
  namespace Bonus = EquipmentGroupAbility;

  const HeroID id = database->heroID;
  const EquipmentData& worn = EquipmentValues::GetEquipmentData(id);
  const auto set = [id](EquipmentGroupID group, int pieces, float bonus) {
    return EquipmentValues::IsUnlockCombine(id, group, pieces) ? bonus : 0;
  };

  // The record is changed in place below, which relies on GetData giving a fresh object each time;
  // a shared one would gather the bonuses again at every call.
  std::shared_ptr<HeroData> stats = database->GetData();
  // The percentages are added together and raise only the record's value, with the flat part on
  // top. A record of 200 with 30 flat and 10 + 15 percent gives 30 + 250 = 280.
  stats->maxHp = GetValue(worn.health) +
                 stats->maxHp * PlusPercent(GetValue(worn.base_health_percent) +
                                            set(group1, 4, Bonus::base_health_increase_percent));
  stats->damage = GetValue(worn.damage) +
                  stats->damage * PlusPercent(GetValue(worn.base_damage_percent) +
                                              set(group3, 4, Bonus::base_damage_increase_percent));
  // Times are divided by the raised rate, so 25 percent more speed turns 2 seconds into 1.6, not
  // 1.5.
  stats->timeAttack /= PlusPercent(GetValue(worn.base_attack_speed_percent));
  stats->timeRevival /= PlusPercent(GetValue(worn.respawn_time_percent));
  stats->speedMovement *= PlusPercent(GetValue(worn.movement_speed_percent));
  stats->range *= PlusPercent(GetValue(worn.base_range_percent));

  stats->damageSkill *= PlusPercent(GetValue(worn.skill_damage_percent));
  stats->timeLoadSkill /= PlusPercent(GetValue(worn.skill_cooldown_percent) +
                                      set(group2, 4, Bonus::skill_cooldown_reduction_percent));
  stats->rangeSkill *= PlusPercent(GetValue(worn.skill_range_percent));
  // The cast drops any fraction of a charge.
  stats->maxSkill += static_cast<int>(set(group2, 6, Bonus::skill_charge_bonus));
  data = std::move(stats);

  timeHeal = kHealSeconds / PlusPercent(GetValue(worn.healing_rate_percent));
  healPercentage =
      kHealPercent * PlusPercent(GetValue(worn.health_regeneration_percent) +
                                 set(group4, 4, Bonus::healing_efficiency_increase_percent));
  healPercentageOnKill = GetValue(worn.chance_to_restore_health_on_kill_percent);
  healPercentageOnDamage = set(group4, 6, Bonus::lifesteal_percent);
  percentageCrit =
      GetValue(worn.base_crit_chance_percent) + set(group3, 6, Bonus::critical_hit_chance_percent);
  percentageCritSkill = GetValue(worn.skill_crit_chance_percent);
  percentageDamageCrit = GetValue(worn.base_crit_damage_percent);
  percentagePreventDamage = set(group1, 6, Bonus::damage_immunity_percent);
}

}  // namespace tg
