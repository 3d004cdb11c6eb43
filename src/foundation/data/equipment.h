#pragma once

#include <map>

#include "foundation/data/equipment_id.h"
#include "foundation/data/hero_id.h"
#include "foundation/data/progress_limits.h"

namespace tg {

struct EquipmentData;
struct EquipmentDatabase;

/// A copy of one piece that the player owns. Its setters change the saved piece too.
struct Equipment {
  const EquipmentDatabase& Database() const;
  bool Equipped() const { return heroID != HeroID::none; }
  bool MaxRank() const { return rank >= kEquipmentRankMax; }

  void SetLevel(int value);
  void SetRank(int value);
  void SetEquipped(HeroID hero);

  /// Its kind's steps up to its rank, with health and damage scaled by its level or by another.
  EquipmentData GetData() const;
  EquipmentData GetData(int atLevel) const;

  bool operator==(const Equipment&) const = default;

  EquipmentType equipmentType;
  int code = 0;  ///< Unique among the player's pieces.
  int level = 1, rank = 1;
  HeroID heroID = HeroID::none;  ///< Who wears it.
};

/// Pieces by their codes.
using EquipmentsByCode = std::map<int, Equipment>;

}  // namespace tg
