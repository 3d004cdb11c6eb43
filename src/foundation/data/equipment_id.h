#pragma once

#include <compare>

namespace tg {

class Fields;

/// The kinds of equipment. The numbers are saved, and the names are part of text keys.
enum class EquipmentID {
  none,
  hood,
  armorplate,
  trousers,
  gauntlets,
  leather_boots,
  amulet_of_power,
  blade_of_valor,
  warbow,
  mystic_staff,
  battle_axe,
  enchanted_ring,
};

/// The sets that give a bonus when worn together. The names are part of text keys.
enum class EquipmentGroupID { group1, group2, group3, group4, group5 };

/// One variant of a kind of equipment, which names one `EquipmentDatabase`.
struct EquipmentType {
  void Describe(Fields& fields);
  auto operator<=>(const EquipmentType&) const = default;

  EquipmentID equipmentID = EquipmentID::none;
  int type = 0;
};

}  // namespace tg
