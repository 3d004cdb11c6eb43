#pragma once

#include <map>
#include <vector>

#include "battle/map/map.h"
#include "foundation/data/spawn_enemy_data.h"

namespace tg {

struct EnemyDatabase;

/// One enemy to send: on which road and lane, and how long after the one before.
using EnemySpawnerPack = SpawnEnemyData::Spawn;

/// What a wave sends down one road, for the marker at its entry.
struct RoadCall {
  Path centreLane;
  std::map<EnemyID, int> enemies;
};

/// A wave of a spawn script, worked out for a map.
struct WavePlan {
  /// `wave` counts from 1.
  WavePlan(const SpawnEnemyData& script, int wave, const RoadsByType& roads);

  std::vector<EnemySpawnerPack> spawns;
  std::vector<RoadCall> calls;
};

}  // namespace tg
