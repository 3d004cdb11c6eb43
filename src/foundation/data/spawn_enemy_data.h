#pragma once

#include <functional>
#include <vector>

#include "foundation/data/enemy_id.h"
#include "foundation/data/path_type.h"
#include "foundation/data/record.h"

namespace tg {

class Value;

/// The script of one stage: its waves, each a list of groups of one kind of enemy.
struct SpawnEnemyData : Record {
  struct Group {
    static constexpr int kAnyPath = -1;

    void Describe(Fields& fields);

    EnemyID enemyID = EnemyID::none;
    int count = 0;
    float timeSpawn = 0;       ///< The wait before each row.
    float timeSpawnGroup = 0;  ///< A further wait before the first, unless it opens the wave.
    int pathIndex = kAnyPath;  ///< Among the roads of the enemy's kind.
  };

  struct Wave {
    std::vector<Group> groups;
  };

  /// One enemy of a wave.
  struct Spawn {
    EnemyID enemyID;
    PathType pathType;
    int pathIndex, lane;
    float time;  ///< The wait since the one before.
  };

  /// How many lanes each of the map's roads of a kind has.
  using LaneCounts = std::function<std::vector<int>(PathType)>;

  void Describe(Fields& fields) override;

  /// The enemies of a wave, counted from 1, in the order that they set out. Draws random numbers.
  std::vector<Spawn> GetSpawns(int wave, const LaneCounts& laneCounts) const;
  /// Each kind that the groups use, in the order of their first appearance.
  std::vector<EnemyID> EnemyKinds() const;

  // For whoever edits a script.

  void LogEnemies() const;
  /// Drops a wave's groups of `enemy6` once it has three of them, and all empty groups.
  void EditData();
  /// Draws the priority enemy from the kinds that may be one; `none` if the script has none.
  void GeneratePriorityEnemy();

  int world = 0, stage = 0;  ///< From the file's path.
  /// Announced before the battle; from the third wave on, twice as many come twice as fast.
  EnemyID priorityEnemy = EnemyID::none;
  std::vector<Wave> waves;
};

void Read(const Value& value, SpawnEnemyData::Wave& wave);

}  // namespace tg
