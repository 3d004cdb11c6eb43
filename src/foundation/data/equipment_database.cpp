/*
 * Reads a kind of equipment from content and composes the texts shown for it. TextKeys() and the
 * methods that return text build their keys with the same helpers, so the keys listed are the ones
 * looked up. Texts are looked up on each call and not stored.
 */
#include "foundation/data/equipment_database.h"

#include "foundation/data/equipment_group_ability.h"
#include "foundation/localisation/language.h"
#include "platform/assets/fields.h"
#include "platform/assets/sprite.h"

namespace tg {
namespace {

using namespace EquipmentGroupAbility;

constexpr char kGroupKey[] = "equipment_group";
constexpr char kCountKey[] = "description_equipment_group_count";

std::string NameKey(EquipmentType type) {
  // A `type` of 2 ends the key in "_type2".
  return fmt::format("name_equipment_{}_type{}", NameOf(type.equipmentID), type.type);
}

std::string GroupNameKey(EquipmentGroupID group) { return "name_equipment_" + NameOf(group); }

std::string AbilityLine(EquipmentGroupID group, int ability, int pieces) {
  std::string text = ToLanguage(AbilityKey(group, ability));
  // An ability without a value keeps its text unformatted. The value goes into the ability's own
  // text and the number of pieces into the separate count text, so neither can fill the other's
  // placeholder.
  if (const auto value = AbilityValue(group, ability)) text = Format(text, *value);
  return Format(ToLanguage(kCountKey), pieces) + ": " + text;
}

}  // namespace

void EquipmentDatabase::Describe(Fields& fields) {
  equipmentType.Describe(fields);
  fields.Required("equipmentGroupID", equipmentGroupID);
  fields.Required("icon", icon);
  fields.Required("data", data);
}

std::vector<std::string> EquipmentDatabase::TextKeys() const {
  // The name and group keys and both ability keys are needed by every record, whatever its stats.
  std::vector<std::string> keys{NameKey(equipmentType),
                                kGroupKey,
                                kCountKey,
                                GroupNameKey(equipmentGroupID),
                                AbilityKey(equipmentGroupID, 1),
                                AbilityKey(equipmentGroupID, 2)};
  for (const EquipmentData::Stat& stat : EquipmentData::Stats()) {
    // A stat without steps never gets a line in GetDescription(), so its text is not asked for.
    if (!(data.*stat.list).empty()) keys.push_back(stat.TextKey());
  }
  return keys;
}

std::string EquipmentDatabase::EquipmentName() const { return ToLanguage(NameKey(equipmentType)); }

std::string EquipmentDatabase::EquipmentGroupName() const {
  return ToLanguage(kGroupKey) + ": " + ToLanguage(GroupNameKey(equipmentGroupID));
}

std::string EquipmentDatabase::EquipmentGroupDescription() const {
  // Abilities are numbered from 1, each paired with the number of pieces shown before it.
  // TextKeys() lists the same two numbers, so a further ability has to be added in both places.
  return AbilityLine(equipmentGroupID, 1, kFirstCount) + "\n" +
         AbilityLine(equipmentGroupID, 2, kSecondCount);
}

}  // namespace tg
