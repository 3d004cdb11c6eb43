/*
 * Builds each table of records the first time it is asked for and keeps it in an optional member,
 * so later calls return the same table. Most kinds go through `ReadById`, which reads a folder,
 * keys the records by their id and sorts the list by it; some lists are then sorted a second time.
 * Scripts and maps take their world and stage from the file's name instead of its contents. Faults
 * met while linking quests or listing maps go to the table's own `faults`.
 */
#include "foundation/data/record_tables.h"

#include <cstdio>
#include <tuple>

#include "foundation/data/hero_kinds.h"
#include "foundation/data/pet_kinds.h"
#include "foundation/data/quest_kinds.h"
#include "foundation/data/tower_kinds.h"

namespace tg {
namespace {

// Has the shape of a `Maker` but ignores both arguments, for kinds whose records all share one
// class.
template <class T>
std::unique_ptr<T> NewPlain(const Value&, const std::string&) {
  return std::make_unique<T>();
}

/// For a kind of record whose class goes by one of its fields.
template <class T, class Id>
typename RecordTable<T>::Maker NewByField(std::string_view field, std::unique_ptr<T> (*make)(Id)) {
  // The lambda keeps `field` as a view, so the name must outlive the table's reading; string
  // literals do.
  return [field, make](const Value& value, const std::string&) {
    Id id{};
    // The id is read here only to choose the class. A record such as `TowerDatabase` reads the
    // same field again in its own `Describe`.
    Fields(value).Required(field, id);
    return make(id);
  };
}

/// Reads a kind of record that has one for each id, and lists them by it.
template <class T, class Id>
void ReadById(RecordTable<T>& table, std::string_view folder, Id T::*id,
              const typename RecordTable<T>::Maker& make = NewPlain<T>) {
  // The key is the text from `RecordKey`, while the sort below compares the id itself, so the list
  // doesn't follow the alphabet.
  table.ReadFolder(folder, make, [id](const T& record) { return RecordKey(record.*id); });
  table.SortBy([id](const T& record) { return record.*id; });
}

/// The world and the stage of a file "<folder>/world<world>/<stage>".
std::pair<int, int> StageOfFile(const std::string& file, std::string_view folder) {
  int world = 0, stage = 0, length = 0;
  const std::string rest = file.substr(folder.size());
  // `%n` stores how many characters were matched, and stays unset if anything before it fails.
  // "/world1/03" gives world 1, stage 3 and length 10, its whole size; "/world1/03b" also gives 10
  // but has 11 characters, so it is refused. A name with more than four digits in a number fails
  // the same way.
  std::sscanf(rest.c_str(), "/world%4d/%4d%n", &world, &stage, &length);
  if (length != std::ssize(rest) || world < 1 || stage < 1) {
    Fail("content/{}.yaml: expected a name such as {}/world1/03", file, folder);
  }
  return {world, stage};
}

}  // namespace

// One equipment id can have several types, so the key needs both parts to be unique.
std::string RecordKey(EquipmentType type) {
  return fmt::format("{} type {}", RecordKey(type.equipmentID), type.type);
}

// Tables and lookups must both build their keys here: world 1, stage 3 is "stage 3 of world 1".
std::string StageKey(int world, int stage) {
  return fmt::format("stage {} of world {}", stage, world);
}

const RecordTable<ItemDatabase>& RecordTables::Items() {
  if (!items) ReadById(items.emplace(), "data/items", &ItemDatabase::itemID);
  return *items;
}

const RecordTable<EnemyDatabase>& RecordTables::Enemies() {
  if (enemies) return *enemies;
  ReadById(enemies.emplace(), "data/enemies", &EnemyDatabase::enemyID);
  return *enemies;
}

const RecordTable<HeroDatabase>& RecordTables::Heroes() {
  if (heroes) return *heroes;
  ReadById(heroes.emplace(), "data/heroes", &HeroDatabase::heroID,
           NewByField("heroID", NewHeroDatabase));
  // Replaces the id order that `ReadById` left.
  heroes->SortNaturally();
  return *heroes;
}

const RecordTable<PetDatabase>& RecordTables::Pets() {
  if (pets) return *pets;
  ReadById(pets.emplace(), "data/pets", &PetDatabase::petID, NewByField("petID", NewPetDatabase));
  return *pets;
}

const RecordTable<TowerDatabase>& RecordTables::Towers() {
  if (towers) return *towers;
  ReadById(towers.emplace(), "data/towers", &TowerDatabase::towerID,
           NewByField("towerID", NewTowerDatabase));
  towers->SortNaturally();
  return *towers;
}

const RecordTable<PlantDatabase>& RecordTables::Plants() {
  if (plants) return *plants;
  ReadById(plants.emplace(), "data/plants", &PlantDatabase::plantID);
  plants->SortNaturally();
  return *plants;
}

const RecordTable<EquipmentDatabase>& RecordTables::Equipments() {
  if (equipments) return *equipments;
  ReadById(equipments.emplace(), "data/equipment", &EquipmentDatabase::equipmentType);
  return *equipments;
}

const RecordTable<WorldRewardData>& RecordTables::WorldRewards() {
  if (worldRewards) return *worldRewards;
  // A reward has no id of its own, so its name and world together make the key; the same name may
  // recur in another world.
  worldRewards.emplace().ReadFolder(
      "data/world_rewards", NewPlain<WorldRewardData>, [](const WorldRewardData& reward) {
        return fmt::format("{} of world {}", reward.name, reward.world);
      });
  worldRewards->SortNaturally();
  return *worldRewards;
}

const RecordTable<QuestData>& RecordTables::Quests() {
  if (quests) return *quests;
  quests.emplace().ReadFolder(
      "data/quests", NewByField("kind", NewQuestData), [](const QuestData& quest) {
        return fmt::format("the {} quest {}", NameOf(quest.questType), quest.Name());
      });
  // Linking waits until all quests are read, because `Link` is given the whole list. The loop goes
  // through `byKey` since `list` holds only const pointers and linking changes the quest.
  for (const auto& [key, entry] : quests->byKey) {
    auto* quest = dynamic_cast<QuestCompleteAllData*>(entry.record.get());
    if (quest) NoteFault(quests->faults, [&] { quest->Link(quests->list); });
  }
  return *quests;
}

const RecordTable<SpawnEnemyData>& RecordTables::Scripts() {
  static constexpr std::string_view kFolder = "data/stages";
  if (scripts) return *scripts;
  const auto make = [](const Value&, const std::string& file) {
    auto script = std::make_unique<SpawnEnemyData>();
    // Set while the record is made, because its `Describe` doesn't read them and the key below
    // needs them.
    std::tie(script->world, script->stage) = StageOfFile(file, kFolder);
    return script;
  };
  scripts.emplace().ReadFolder(kFolder, make, [](const SpawnEnemyData& script) {
    return StageKey(script.world, script.stage);
  });
  // Compares numbers, so stage 2 comes before stage 10, which the text keys would reverse.
  scripts->SortBy(
      [](const SpawnEnemyData& script) { return std::pair(script.world, script.stage); });
  return *scripts;
}

const RecordTable<MapDatabase>& RecordTables::Maps() {
  static constexpr std::string_view kFolder = "maps";
  if (maps) return *maps;
  maps.emplace();
  for (const std::string& file : ListContent(kFolder)) {
    NoteFault(maps->faults, [&] {
      const auto [world, stage] = StageOfFile(file, kFolder);
      // A map's record is made from the file's name alone; the file itself isn't opened here.
      maps->Add(StageKey(world, stage), fmt::format("content/{}.yaml", file),
                std::make_unique<MapDatabase>(MapDatabase{world, stage, file}));
    });
  }
  maps->SortBy([](const MapDatabase& map) { return std::pair(map.world, map.stage); });
  // The index borrows pointers to records that `maps` owns, so the two must be dropped together.
  for (const MapDatabase* map : maps->list) mapsByWorld[map->world][map->stage] = map;
  return *maps;
}

const std::map<int, const MapDatabase*>& RecordTables::MapsOfWorld(int world) {
  // Must come first: `Maps()` is what fills `mapsByWorld`.
  Maps().Sound();
  // A world without maps gets an empty entry here, so the caller receives an empty map instead of
  // an error.
  return mapsByWorld[world];
}

}  // namespace tg
