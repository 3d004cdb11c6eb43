/*
 * Holds one lazily read table for each kind of record, along with the functions that make the text
 * keys for lookups. A getter fills its optional on the first call and returns the same table from
 * then on, which is why the getters aren't const.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "foundation/data/enemy_database.h"
#include "foundation/data/equipment_database.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/item_database.h"
#include "foundation/data/map_database.h"
#include "foundation/data/pet_database.h"
#include "foundation/data/plant_database.h"
#include "foundation/data/quest_data.h"
#include "foundation/data/record_table.h"
#include "foundation/data/spawn_enemy_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/data/world_reward_data.h"

namespace tg {

// The type's name is part of the key, so values of two enums that share a name still get different
// keys.
template <Enum Id>
std::string RecordKey(Id id) {
  return fmt::format("{} {}", TypeName<Id>(), NameOf(id));
}

// `EquipmentType` is a pair of id and type, not an enum, so the template above doesn't take it.
std::string RecordKey(EquipmentType type);
// Both arguments are plain ints, so swapping them compiles and looks up a different stage.
std::string StageKey(int world, int stage);

/// The tables behind `ResourcesData`, each read from its folder on first use.
class RecordTables {
 public:
  const RecordTable<ItemDatabase>& Items();
  const RecordTable<EnemyDatabase>& Enemies();
  const RecordTable<SpawnEnemyData>& Scripts();
  const RecordTable<HeroDatabase>& Heroes();
  const RecordTable<PetDatabase>& Pets();
  const RecordTable<MapDatabase>& Maps();
  const RecordTable<TowerDatabase>& Towers();
  const RecordTable<QuestData>& Quests();
  const RecordTable<PlantDatabase>& Plants();
  const RecordTable<WorldRewardData>& WorldRewards();
  const RecordTable<EquipmentDatabase>& Equipments();

  // Goes through `Maps()`, so it can be the first call made.
  const std::map<int, const MapDatabase*>& MapsOfWorld(int world);

 private:
  // An empty optional means not read yet; a table that was read and has no records isn't read
  // again.
  std::optional<RecordTable<ItemDatabase>> items;
  std::optional<RecordTable<EnemyDatabase>> enemies;
  std::optional<RecordTable<SpawnEnemyData>> scripts;
  std::optional<RecordTable<HeroDatabase>> heroes;
  std::optional<RecordTable<PetDatabase>> pets;
  std::optional<RecordTable<MapDatabase>> maps;
  std::optional<RecordTable<TowerDatabase>> towers;
  std::optional<RecordTable<QuestData>> quests;
  std::optional<RecordTable<PlantDatabase>> plants;
  std::optional<RecordTable<WorldRewardData>> worldRewards;
  std::optional<RecordTable<EquipmentDatabase>> equipments;
  // By world, then by stage.
  std::map<int, std::map<int, const MapDatabase*>> mapsByWorld;
};

}  // namespace tg
