/*
 * Writes one text that lists a hero's summed equipment stats and the set bonuses earned. Setup
 * loads EquipmentValues first, then reads the stats and the count for each set from it, and shows
 * a fallback text when no line was added.
 */
#include "screens/equipment/popup_equipment_properties.h"

#include "foundation/data/equipment_group_ability.h"
#include "foundation/data/equipment_values.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/record.h"
#include "foundation/localisation/language.h"
#include "foundation/util/extensions.h"
#include "platform/assets/fields.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

std::string WithValue(const std::string& key, float value) {
  return Format(ToLanguage(key),
                Extensions::ToColor(ToDecimal(Extensions::Round(value, 2)), "CA6500"));
}

}  // namespace

void PopupEquipmentProperties::Describe(Fields& fields) {
  fields.Required("descriptionText", descriptionText);
}

void PopupEquipmentProperties::Setup(const HeroDatabase& hero) {
  EquipmentValues::Load();
  const EquipmentData& worn = EquipmentValues::GetEquipmentData(hero.heroID);
  std::string lines;
  for (const EquipmentData::Stat& stat : EquipmentData::Stats()) {
    const float value = PropertyExtention::GetValue(worn.*stat.list);
    // Stats that are zero or below get no line.
    if (value > 0) lines += WithValue(stat.TextKey(), value) + "\n";
  }
  using enum EquipmentGroupID;
  for (const EquipmentGroupID group : {group1, group2, group3, group4}) {
    const int count = EquipmentValues::GetCountCombine(hero.heroID, group);
    // The two checks are separate, so a count that reaches both thresholds lists both bonuses, not
    // just the second.
    if (count >= EquipmentGroupAbility::kFirstCount)
      lines += "* " + GetDescribeCombineGroup(group, 1);
    if (count >= EquipmentGroupAbility::kSecondCount)
      lines += "* " + GetDescribeCombineGroup(group, 2);
  }
  descriptionText->SetText(lines.empty() ? ToLanguage("equipment_none_worn") : lines);
}

// A bonus without a value shows its translated text unchanged; otherwise the rounded, coloured
// value is formatted into it. The line break is part of the result.
std::string PopupEquipmentProperties::GetDescribeCombineGroup(EquipmentGroupID group, int type) {
  const std::string key = EquipmentGroupAbility::AbilityKey(group, type);
  const auto value = EquipmentGroupAbility::AbilityValue(group, type);
  return (value ? WithValue(key, *value) : ToLanguage(key)) + "\n";
}

}  // namespace tg
