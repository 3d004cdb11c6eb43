#pragma once

#include "foundation/data/equipment_data.h"
#include "foundation/data/equipment_id.h"
#include "foundation/data/progress_limits.h"
#include "foundation/data/record.h"

namespace tg {

/// One variant of a kind of equipment.
struct EquipmentDatabase : Record {
  void Describe(Fields& fields) override;
  std::vector<std::string> TextKeys() const override;

  static int LevelMax() { return kEquipmentLevelMax; }
  /// The gems to raise a piece to `level` from the one below.
  static int GetPriceUpgrade(int level) { return 10 * level * level + 20 * level + 70; }

  std::string EquipmentName() const;
  std::string EquipmentGroupName() const;
  /// The set's two bonuses, a line each.
  std::string EquipmentGroupDescription() const;

  EquipmentType equipmentType;
  EquipmentGroupID equipmentGroupID = EquipmentGroupID::group1;
  const Sprite* icon = nullptr;
  EquipmentData data;
};

}  // namespace tg
