#pragma once

#include <optional>
#include <string>

#include "foundation/data/equipment_id.h"

namespace tg {

/// The bonuses for wearing pieces of one set. The fifth set has none.
namespace EquipmentGroupAbility {

/// The pieces that a set's first and second bonus need.
inline constexpr int kFirstCount = 4, kSecondCount = 6;

// group1
inline constexpr float base_health_increase_percent = 20;
inline constexpr float damage_immunity_percent = 5;
// group2
inline constexpr float skill_cooldown_reduction_percent = 10;
inline constexpr int skill_charge_bonus = 1;
// group3
inline constexpr float base_damage_increase_percent = 20;
inline constexpr float critical_hit_chance_percent = 10;
// group4
inline constexpr float healing_efficiency_increase_percent = 25;
inline constexpr float lifesteal_percent = 5;

/// The text key of a set's first (1) or second bonus, and the number that fills it.
std::string AbilityKey(EquipmentGroupID group, int ability);
std::optional<float> AbilityValue(EquipmentGroupID group, int ability);

}  // namespace EquipmentGroupAbility

}  // namespace tg
