/*
 * Adds up the player's saved pieces into a sum for each hero, a grand total and set counts, all
 * kept in one per-run object. `Load` rebuilds them and the getters read what it left, so a change
 * to the pieces shows only after the next `Load`.
 */
#include "foundation/data/equipment_values.h"

#include <map>

#include "foundation/data/equipment_database.h"
#include "foundation/save/game_datas.h"
#include "platform/base/per_run.h"

namespace tg {
namespace {

struct EquipmentSums {
  std::map<HeroID, EquipmentData> dicEquipment;
  EquipmentData current;
  std::map<HeroID, std::map<EquipmentGroupID, int>> dicCountCombine;
};

}  // namespace

void EquipmentValues::Load() {
  EquipmentSums& sums = PerRun<EquipmentSums>();
  // Emptied in place, so that a sum that was handed out stays valid.
  for (auto& [hero, sum] : sums.dicEquipment) sum = {};
  sums.current = {};
  // Counts are handed out by value, so this map can be dropped whole, unlike the sums.
  sums.dicCountCombine.clear();
  for (const auto& [code, piece] : GameDatas::Equipments()) {
    const EquipmentData data = piece.GetData();
    sums.dicEquipment[piece.heroID] += data;
    sums.current += data;
    ++sums.dicCountCombine[piece.heroID][piece.Database().equipmentGroupID];
  }
}

const EquipmentData& EquipmentValues::GetEquipmentData() { return PerRun<EquipmentSums>().current; }

// Asking for a hero without pieces adds an empty sum, which a later `Load` fills at the same
// address.
const EquipmentData& EquipmentValues::GetEquipmentData(HeroID hero) {
  return PerRun<EquipmentSums>().dicEquipment[hero];
}

int EquipmentValues::GetCountCombine(HeroID hero, EquipmentGroupID group) {
  return PerRun<EquipmentSums>().dicCountCombine[hero][group];
}

}  // namespace tg
