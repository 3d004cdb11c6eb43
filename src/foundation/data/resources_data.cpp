/*
 * Answers questions about records by passing each one to `RecordTables`, then calling `Sound()` on
 * the table before its list or a record is used. These methods are const, yet any of them may read
 * a folder, because the tables sit behind a pointer. Whole lists are returned by reference, while
 * those filtered by world or type are new vectors that point to the same records.
 */
#include "foundation/data/resources_data.h"

#include "foundation/data/record_check.h"
#include "foundation/data/record_tables.h"
#include "foundation/save/game_datas.h"

namespace tg {

const ResourcesData& ResourcesData::Instance() { return PerRun<ResourcesData>(); }
// Swaps in an empty set of tables and keeps the instance itself, so a reference to the instance
// stays valid while those to lists and records don't.
void ResourcesData::Release() { PerRun<ResourcesData>().tables = std::make_unique<RecordTables>(); }

ResourcesData::ResourcesData() : tables(std::make_unique<RecordTables>()) {}
// Defined here because the header only declares `RecordTables`, and deleting it needs the full
// type.
ResourcesData::~ResourcesData() = default;

// The reference is to the table's own list, so it lasts until `Release()`.
const ResourcesData::List<ItemDatabase>& ResourcesData::ItemDatabases() const {
  return tables->Items().Sound().list;
}

const ResourcesData::List<EnemyDatabase>& ResourcesData::EnemyDatabases() const {
  return tables->Enemies().Sound().list;
}

const ResourcesData::List<SpawnEnemyData>& ResourcesData::SpawnEnemyDatas() const {
  return tables->Scripts().Sound().list;
}

const ResourcesData::List<HeroDatabase>& ResourcesData::HeroDatabases() const {
  return tables->Heroes().Sound().list;
}

const ResourcesData::List<PetDatabase>& ResourcesData::PetDatabases() const {
  return tables->Pets().Sound().list;
}

const ResourcesData::List<MapDatabase>& ResourcesData::MapDatabases() const {
  return tables->Maps().Sound().list;
}

const ResourcesData::List<TowerDatabase>& ResourcesData::TowerDatabases() const {
  return tables->Towers().Sound().list;
}

const ResourcesData::List<QuestData>& ResourcesData::QuestDatas() const {
  return tables->Quests().Sound().list;
}

const ResourcesData::List<PlantDatabase>& ResourcesData::PlantDatabases() const {
  return tables->Plants().Sound().list;
}

const ResourcesData::List<WorldRewardData>& ResourcesData::WorldRewardDatas() const {
  return tables->WorldRewards().Sound().list;
}

const ResourcesData::List<EquipmentDatabase>& ResourcesData::EquipmentDatabases() const {
  return tables->Equipments().Sound().list;
}

const EnemyDatabase* ResourcesData::GetEnemyDatabase(EnemyID id) const {
  // `none` is answered before the table is touched, so it never causes the enemies to be read.
  return id == EnemyID::none ? nullptr : &tables->Enemies().Sound().Get(RecordKey(id));
}

const HeroDatabase& ResourcesData::GetHeroDatabase(HeroID id) const {
  return tables->Heroes().Sound().Get(RecordKey(id));
}

const PetDatabase& ResourcesData::GetPetDatabase(PetID id) const {
  return tables->Pets().Sound().Get(RecordKey(id));
}

const TowerDatabase& ResourcesData::GetTowerDatabase(TowerID id) const {
  return tables->Towers().Sound().Get(RecordKey(id));
}

const PlantDatabase& ResourcesData::GetPlantDatabase(PlantID id) const {
  return tables->Plants().Sound().Get(RecordKey(id));
}

const EquipmentDatabase& ResourcesData::GetEquipmentDatabase(EquipmentType type) const {
  return tables->Equipments().Sound().Get(RecordKey(type));
}

const MapDatabase& ResourcesData::GetMapDatabase(int stage, int world) const {
  // The arguments change places here: `GetMapDatabase(3, 1)` looks for "stage 3 of world 1".
  return tables->Maps().Sound().Get(StageKey(world, stage));
}

const SpawnEnemyData& ResourcesData::GetSpawnEnemyData(int world, int stage) const {
  return tables->Scripts().Sound().Get(StageKey(world, stage));
}

// Uses `Has` where `GetHeroDatabase` uses `Get`, so that an unknown id gives false.
bool ResourcesData::HasHero(HeroID id) const { return tables->Heroes().Sound().Has(RecordKey(id)); }

bool ResourcesData::HasEquipment(EquipmentType type) const {
  return tables->Equipments().Sound().Has(RecordKey(type));
}

const std::map<int, const MapDatabase*>& ResourcesData::GetMapDatabases(int world) const {
  // Gives an empty map for a world that has none, which makes `StageCount` 0.
  return tables->MapsOfWorld(world);
}

ResourcesData::List<QuestData> ResourcesData::GetQuestDatas(int world, QuestType type) const {
  // Copies the list of pointers, so that erasing leaves the table's list whole. The quests that
  // remain keep its order.
  List<QuestData> quests = QuestDatas();
  std::erase_if(quests, [&](const QuestData* quest) {
    return quest->world != world || quest->questType != type;
  });
  return quests;
}

ResourcesData::List<QuestData> ResourcesData::GetQuestDatas(QuestType type) const {
  List<QuestData> quests = GetQuestDatas(GameDatas::WorldCurrent(), type);
  // The overload above matches a quest's world exactly, so asking for the current world leaves out
  // the quests marked `kEveryWorld`; they need this second query.
  for (const QuestData* quest : GetQuestDatas(QuestData::kEveryWorld, type))
    quests.push_back(quest);
  return quests;
}

ResourcesData::List<WorldRewardData> ResourcesData::GetWorldRewardDatas(int world) const {
  // A copy again, since the shared list must not lose entries.
  List<WorldRewardData> rewards = WorldRewardDatas();
  std::erase_if(rewards, [world](const WorldRewardData* reward) { return reward->world != world; });
  return rewards;
}

// Hands over the tables without calling `Sound()` on them, unlike the getters, and leaves their
// faults to `CheckRecords`.
std::vector<std::string> ResourcesData::Check() const { return CheckRecords(*tables); }

}  // namespace tg
