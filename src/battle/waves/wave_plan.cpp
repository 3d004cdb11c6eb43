/*
 * Works out a wave's spawns from the script, then groups them into one call per road with a count
 * of each kind of enemy.
 */
#include "battle/waves/wave_plan.h"

namespace tg {

WavePlan::WavePlan(const SpawnEnemyData& script, int wave, const RoadsByType& roads) {
  const auto roadsOf = [&](PathType type) -> auto& { return roads[static_cast<int>(type)]; };
  spawns = script.GetSpawns(wave, [&](PathType type) {
    std::vector<int> laneCounts;
    for (const Lanes& road : roadsOf(type)) laneCounts.push_back(road.size());
    return laneCounts;
  });
  for (const EnemySpawnerPack& spawn : spawns) {
    const Path& centre = roadsOf(spawn.pathType)[spawn.pathIndex][0];
    // Paths are equal only as copies of one path, so spawns in different lanes of a road share a
    // call.
    auto call = std::ranges::find(calls, centre, &RoadCall::centreLane);
    if (call == calls.end()) call = calls.insert(call, {centre});
    ++call->enemies[spawn.enemyID];
  }
}

}  // namespace tg
