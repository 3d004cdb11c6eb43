#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class Fields;

/// The numbers of a kind of equipment, of one piece, or of all that a hero wears. Each stat is a
/// list of steps by ascending rank, of which the last counts.
struct EquipmentData {
  struct Property {
    Property Clone() const { return *this; }

    float value = 0;
    int rank = 0;  ///< The rank of a piece from which it counts.
  };
  using Properties = std::vector<Property>;

  struct Stat {
    /// The key of its text, whose "{0}" stands for the value.
    std::string TextKey() const;

    std::string_view name;
    Properties EquipmentData::*list;
  };

  /// Every stat, in the order of the members.
  static std::span<const Stat> Stats();

  void Describe(Fields& fields);
  EquipmentData& operator+=(const EquipmentData& other);
  /// What each rank above the first brings, a line for each stat.
  std::map<int, std::vector<std::string>> GetDescription() const;

  // Named as content and text keys spell them.
  Properties health;
  Properties damage;
  Properties healing_rate_percent;
  Properties base_health_percent;
  Properties health_regeneration_percent;
  Properties chance_to_restore_health_on_kill_percent;
  Properties respawn_time_percent;
  Properties base_attack_speed_percent;
  Properties movement_speed_percent;
  Properties base_damage_percent;
  Properties skill_damage_percent;
  Properties base_crit_chance_percent;
  Properties skill_crit_chance_percent;
  Properties base_crit_damage_percent;
  Properties skill_cooldown_percent;
  Properties skill_range_percent;
  Properties base_range_percent;
  Properties gold_dropped_on_kill_percent;
};

namespace PropertyExtention {

/// The value of a stat.
inline float GetValue(const EquipmentData::Properties& list) {
  return list.empty() ? 0 : list.back().value;
}

}  // namespace PropertyExtention

}  // namespace tg
