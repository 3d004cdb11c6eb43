/*
 * Turns a set and a bonus number into the two halves of a bonus line, the text key and the number
 * that fills it.
 */
#include "foundation/data/equipment_group_ability.h"

#include "platform/assets/fields.h"

namespace tg::EquipmentGroupAbility {

std::string AbilityKey(EquipmentGroupID group, int ability) {
  return fmt::format("description_equipment_{}_ability{}", NameOf(group), ability);
}

// Any `ability` other than 1 is read as the second bonus. The charge bonus is an int and becomes a
// float here, so group2 gives 10 for 1 and 1 for 2.
std::optional<float> AbilityValue(EquipmentGroupID group, int ability) {
  const bool first = ability == 1;
  switch (group) {
    case EquipmentGroupID::group1:
      return first ? base_health_increase_percent : damage_immunity_percent;
    case EquipmentGroupID::group2:
      return first ? skill_cooldown_reduction_percent : skill_charge_bonus;
    case EquipmentGroupID::group3:
      return first ? base_damage_increase_percent : critical_hit_chance_percent;
    case EquipmentGroupID::group4:
      return first ? healing_efficiency_increase_percent : lifesteal_percent;
    default:
      return std::nullopt;
  }
}

}  // namespace tg::EquipmentGroupAbility
