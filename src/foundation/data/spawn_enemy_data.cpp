/*
 * Reads the script of a stage and turns one of its waves into a flat list of enemies, each with a
 * road, a lane and a wait. `GetSpawns` combines the script with the enemy's record, which gives
 * the kind of road, and with the lane counts that the caller supplies for the map. `EditData` and
 * `GeneratePriorityEnemy` change the script in memory only, so later calls to `GetSpawns` see the
 * result.
 */
#include "foundation/data/spawn_enemy_data.h"

#include <algorithm>
#include <array>

#include "foundation/data/enemy_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/util/extensions.h"
#include "platform/base/log.h"

namespace tg {
namespace {

constexpr int kFirstReinforcedWave = 3;
constexpr int kReinforcement = 2;
constexpr float kMostScatterSeconds = 0.5f;

/// Early waves keep to the first road, those of the middle to the first two.
int DrawRoad(int roads, int wave, int waves) {
  constexpr int kPercentOnOneRoad = 30, kPercentOnTwoRoads = 60;
  // Whole percents: of 10 waves, 1 and 2 have one road open, 3 to 5 have two, and from wave 6 (60
  // percent) all are open.
  const int percent = 100 * wave / waves;
  const int open = percent < kPercentOnOneRoad ? 1 : percent < kPercentOnTwoRoads ? 2 : roads;
  // The upper bound is exclusive. `min` keeps the draw within the map when it has fewer roads than
  // are open.
  return Random().Int(0, std::min(roads, open));
}

int LaneOf(int index, int count, int lanes) {
  // The size of this enemy's row, which is smaller than `lanes` only in the last one. With 5
  // enemies on 3 lanes, the second row has 2.
  const int inRow = std::min(lanes, count - index / lanes * lanes);
  // An even row on an odd number of lanes moves over by one: those 2 enemies take lanes 1 and 2.
  // Such a row is always shorter than `lanes`, so the shift can't pass the last lane.
  const bool shifted = lanes % 2 == 1 && inRow % 2 == 0;
  return index % lanes + (shifted ? 1 : 0);
}

}  // namespace

// Written as `{enemy3: 6, every: 1.5, after: 4, road: 1}`.
void SpawnEnemyData::Group::Describe(Fields& fields) {
  // The enemy's name is itself a key with the count as its value, so the entries are searched for
  // one that names an enemy; keys such as `every` are passed over.
  for (const Value& entry : fields.Whole().Entries()) {
    const std::optional<EnemyID> named = EnumNamed<EnemyID>(entry.Key());
    if (!named) continue;
    fields.Check(enemyID == EnemyID::none, "a group is of one kind of enemy");
    enemyID = *named;
    fields.Required(entry.Key(), count);
  }
  fields.Optional("every", timeSpawn);
  fields.Optional("after", timeSpawnGroup);
  fields.Optional("road", pathIndex);
  fields.Check(enemyID != EnemyID::none, "a group names its enemy, as in {enemy0: 5}");
  // `kAnyPath` is -1, so it is the one negative number allowed. A count of 0 passes too.
  fields.Check(count >= 0 && timeSpawn >= 0 && timeSpawnGroup >= 0 && pathIndex >= kAnyPath,
               "a group's numbers can't be negative");
}

void Read(const Value& value, SpawnEnemyData::Wave& wave) {
  for (const Value& group : value.OneOrMany())
    wave.groups.push_back(group.As<SpawnEnemyData::Group>());
}

void SpawnEnemyData::Describe(Fields& fields) {
  fields.Optional("priorityEnemy", priorityEnemy);
  fields.Required("waves", waves);
  fields.Check(!waves.empty(), "a stage needs a wave");
}

std::vector<SpawnEnemyData::Spawn> SpawnEnemyData::GetSpawns(int wave,
                                                             const LaneCounts& laneCounts) const {
  std::vector<Spawn> spawns;
  // `at` throws for a wave outside 1 to the number of waves, 0 included.
  const std::vector<Group>& groups = waves.at(wave - 1).groups;
  for (const Group& group : groups) {
    // The lookup gives null for `none`, which `Describe` doesn't let a group keep.
    const EnemyDatabase& enemy = *ResourcesData::Instance().GetEnemyDatabase(group.enemyID);
    const std::vector<int> roads = laneCounts(enemy.pathType);
    // Drawn once for the group, so all its enemies share a road.
    const int road = group.pathIndex == Group::kAnyPath ? DrawRoad(roads.size(), wave, waves.size())
                                                        : group.pathIndex;
    if (road >= std::ssize(roads)) {
      Fail("{}: wave {} sends {} along {} {}, which the map lacks", where, wave,
           NameOf(group.enemyID), NameOf(enemy.pathType), road);
    }
    // Twice the count with each wait halved: on one lane, 4 enemies every 2 seconds become 8 every
    // second, and take the same 8 seconds.
    const bool reinforced = group.enemyID == priorityEnemy && wave >= kFirstReinforcedWave;
    const int factor = reinforced ? kReinforcement : 1;
    const int count = group.count * factor, lanes = roads[road];
    for (int i = 0; i < count; ++i) {
      // The first group is recognised by its address, so the loop must take groups by reference; a
      // copy would never match.
      float time = i == 0 && &group != &groups.front() ? group.timeSpawnGroup : 0;
      // Only the first of a row waits `timeSpawn`; the others follow at once, or slightly
      // scattered. For a later group of 4 on 2 lanes with `every: 1.5, after: 4` and no scatter,
      // the waits are 5.5, 0, 1.5 and 0.
      if (i % lanes == 0) {
        time += group.timeSpawn;
      } else if (enemy.randomPosition) {
        time += Random().Float(0, kMostScatterSeconds);
      }
      spawns.push_back(
          {group.enemyID, enemy.pathType, road, LaneOf(i, count, lanes), time / factor});
    }
  }
  return spawns;
}

std::vector<EnemyID> SpawnEnemyData::EnemyKinds() const {
  std::vector<EnemyID> kinds;
  for (const Wave& wave : waves) {
    for (const Group& group : wave.groups) {
      if (std::ranges::count(kinds, group.enemyID) == 0) kinds.push_back(group.enemyID);
    }
  }
  return kinds;
}

void SpawnEnemyData::LogEnemies() const {
  std::vector<EnemyID> kinds = EnemyKinds();
  std::ranges::sort(kinds);
  for (const EnemyID kind : kinds) Log::Info("{}", NameOf(kind));
}

void SpawnEnemyData::EditData() {
  constexpr int kEnough = 3;
  for (Wave& wave : waves) {
    // Counts enemies, not groups, and starts again for each wave. Groups of 2, 2 and 5 give totals
    // of 2 and 4, so the third is emptied while the second stays whole.
    int total = 0;
    for (Group& group : wave.groups) {
      if (group.enemyID != EnemyID::enemy6) continue;
      if (total >= kEnough) group.count = 0;
      total += group.count;
    }
    // Erased after the loop, which still walks the vector. A wave left without groups stays, so
    // the later waves keep their numbers.
    std::erase_if(wave.groups, [](const Group& group) { return group.count == 0; });
  }
}

void SpawnEnemyData::GeneratePriorityEnemy() {
  using enum EnemyID;
  static constexpr std::array kExcluded{enemy0,  enemy1,  enemy7,  enemy12, enemy19,
                                        enemy21, enemy22, enemy23, enemy27, enemy36,
                                        enemy40, enemy43, enemy44};
  std::vector<EnemyID> kinds = EnemyKinds();
  std::erase_if(kinds, [](EnemyID kind) { return std::ranges::count(kExcluded, kind) > 0; });
  // Overwrites any earlier choice, and draws only when a kind is left.
  priorityEnemy = kinds.empty() ? none : Extensions::RandomValue(kinds);
}

}  // namespace tg
