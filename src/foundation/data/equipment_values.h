#pragma once

#include "foundation/data/equipment_data.h"
#include "foundation/data/equipment_id.h"
#include "foundation/data/hero_id.h"

namespace tg {

/// What the player's pieces add up to, as of the last `Load`.
class EquipmentValues {
 public:
  static void Load();

  /// The sum of every piece, worn or not.
  static const EquipmentData& GetEquipmentData();
  /// The sum of what a hero wears.
  static const EquipmentData& GetEquipmentData(HeroID hero);

  /// How many pieces of a set the hero wears.
  static int GetCountCombine(HeroID hero, EquipmentGroupID group);
  static bool IsUnlockCombine(HeroID hero, EquipmentGroupID group, int count) {
    return GetCountCombine(hero, group) >= count;
  }
};

}  // namespace tg
