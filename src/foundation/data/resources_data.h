#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/enemy_id.h"
#include "foundation/data/equipment_id.h"
#include "foundation/data/hero_id.h"
#include "foundation/data/pet_id.h"
#include "foundation/data/plant_id.h"
#include "foundation/data/quest_type.h"
#include "foundation/data/tower_id.h"

namespace tg {

class RecordTables;
struct EnemyDatabase;
struct EquipmentDatabase;
struct HeroDatabase;
struct ItemDatabase;
struct MapDatabase;
struct PetDatabase;
struct PlantDatabase;
struct QuestData;
struct SpawnEnemyData;
struct TowerDatabase;
struct WorldRewardData;

/// Lists and finds every record. Each kind is read from its folder when it is first asked for;
/// docs/records.md has the formats and the order of the lists.
class ResourcesData {
 public:
  template <class T>
  using List = std::vector<const T*>;

  static const ResourcesData& Instance();
  /// Drops every record, to be read again on next use. Nothing may still point at one.
  static void Release();

  ResourcesData();
  ~ResourcesData();

  const List<ItemDatabase>& ItemDatabases() const;
  const List<EnemyDatabase>& EnemyDatabases() const;
  const List<SpawnEnemyData>& SpawnEnemyDatas() const;
  const List<HeroDatabase>& HeroDatabases() const;
  const List<PetDatabase>& PetDatabases() const;
  const List<MapDatabase>& MapDatabases() const;
  const List<TowerDatabase>& TowerDatabases() const;
  const List<QuestData>& QuestDatas() const;
  const List<PlantDatabase>& PlantDatabases() const;
  const List<WorldRewardData>& WorldRewardDatas() const;
  const List<EquipmentDatabase>& EquipmentDatabases() const;

  // Asking for a record that doesn't exist is an error.

  /// Null for `none`.
  const EnemyDatabase* GetEnemyDatabase(EnemyID id) const;
  const HeroDatabase& GetHeroDatabase(HeroID id) const;
  const PetDatabase& GetPetDatabase(PetID id) const;
  const TowerDatabase& GetTowerDatabase(TowerID id) const;
  const PlantDatabase& GetPlantDatabase(PlantID id) const;
  const EquipmentDatabase& GetEquipmentDatabase(EquipmentType type) const;
  /// Mind the order: this one takes the stage first.
  const MapDatabase& GetMapDatabase(int stage, int world) const;
  const SpawnEnemyData& GetSpawnEnemyData(int world, int stage) const;

  // For ids that come from a save.

  bool HasHero(HeroID id) const;
  bool HasEquipment(EquipmentType type) const;

  /// A world's maps by stage.
  const std::map<int, const MapDatabase*>& GetMapDatabases(int world) const;
  int StageCount(int world) const { return GetMapDatabases(world).size(); }
  List<QuestData> GetQuestDatas(int world, QuestType type) const;
  /// Those of the current world, then those of every world.
  List<QuestData> GetQuestDatas(QuestType type) const;
  List<WorldRewardData> GetWorldRewardDatas(int world) const;

  /// Reads every record and returns what is wrong with them, a line each, with the file.
  std::vector<std::string> Check() const;

 private:
  std::unique_ptr<RecordTables> tables;
};

}  // namespace tg
