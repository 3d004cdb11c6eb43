/*
 * Reads, adds up and describes equipment stats by looping over one table, kStats, which pairs each
 * name with its member. A stat absent from that table would be neither read, summed nor shown.
 */
#include "foundation/data/equipment_data.h"

#include "foundation/data/progress_limits.h"
#include "foundation/data/record.h"
#include "foundation/localisation/language.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr Color kValueColor = Color::FromRgb(0xffeb04);

// Each name is both the field in content and the end of the text key, so renaming one affects
// both. The order here is also the order of the lines within a rank in GetDescription().
constexpr EquipmentData::Stat kStats[] = {
    {"health", &EquipmentData::health},
    {"damage", &EquipmentData::damage},
    {"healing_rate_percent", &EquipmentData::healing_rate_percent},
    {"base_health_percent", &EquipmentData::base_health_percent},
    {"health_regeneration_percent", &EquipmentData::health_regeneration_percent},
    {"chance_to_restore_health_on_kill_percent",
     &EquipmentData::chance_to_restore_health_on_kill_percent},
    {"respawn_time_percent", &EquipmentData::respawn_time_percent},
    {"base_attack_speed_percent", &EquipmentData::base_attack_speed_percent},
    {"movement_speed_percent", &EquipmentData::movement_speed_percent},
    {"base_damage_percent", &EquipmentData::base_damage_percent},
    {"skill_damage_percent", &EquipmentData::skill_damage_percent},
    {"base_crit_chance_percent", &EquipmentData::base_crit_chance_percent},
    {"skill_crit_chance_percent", &EquipmentData::skill_crit_chance_percent},
    {"base_crit_damage_percent", &EquipmentData::base_crit_damage_percent},
    {"skill_cooldown_percent", &EquipmentData::skill_cooldown_percent},
    {"skill_range_percent", &EquipmentData::skill_range_percent},
    {"base_range_percent", &EquipmentData::base_range_percent},
    {"gold_dropped_on_kill_percent", &EquipmentData::gold_dropped_on_kill_percent},
};

}  // namespace

std::string EquipmentData::Stat::TextKey() const {
  return fmt::format("description_equipment_property_{}", name);
}

std::span<const EquipmentData::Stat> EquipmentData::Stats() { return kStats; }

// A stat is written as a map from rank to value.
void EquipmentData::Describe(Fields& fields) {
  for (const Stat& stat : kStats) {
    // The map hands its steps over by ascending rank, however content orders them. GetValue()
    // depends on that, as it takes the last step.
    std::map<int, float> steps;
    fields.Optional(stat.name, steps);
    for (const auto& [rank, value] : steps) {
      fields.Check(rank >= 1 && rank <= kEquipmentRankMax,
                   fmt::format("'{}' has a step at rank {}", stat.name, rank));
      (this->*stat.list).push_back({value, rank});
    }
  }
}

EquipmentData& EquipmentData::operator+=(const EquipmentData& other) {
  for (const Stat& stat : kStats) {
    Properties& list = this->*stat.list;
    // An empty list gets a step of value 0 and rank 0, so that back() is valid and the sum starts
    // from zero.
    if (list.empty()) list.emplace_back();
    // Only the last step of either side counts: 10 at rank 1 and 25 at rank 3, plus 5 at rank 1
    // and 8 at rank 2, leaves 33 in the rank 3 step. Earlier steps stay as they were, so read a
    // total through GetValue().
    list.back().value += PropertyExtention::GetValue(other.*stat.list);
  }
  return *this;
}

std::map<int, std::vector<std::string>> EquipmentData::GetDescription() const {
  std::map<int, std::vector<std::string>> lines;
  for (const Stat& stat : kStats) {
    // Property declares its value before its rank, the reverse of the map's pairs in Describe().
    for (const auto& [value, rank] : this->*stat.list) {
      // Steps of 5 at rank 1, 8 at rank 2 and 12 at rank 4 give lines for ranks 2 and 4, showing
      // the full 8 and 12 and not the increase. The zero steps that operator+= adds are skipped
      // here too.
      if (value <= 0 || rank <= 1) continue;
      const std::string shown = Extensions::ToColor(ToDecimal(value), kValueColor);
      lines[rank].push_back(Format(ToLanguage(stat.TextKey()), shown));
    }
  }
  return lines;
}

}  // namespace tg
