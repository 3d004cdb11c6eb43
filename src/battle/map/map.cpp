/*
 * Gathers the roads and tower placements of the battle's map and answers lookups by type, name or
 * index. `OnCreate` fills the tables that the static getters read, so lookups have to come after
 * it. In scenes other than the battle those tables stay empty. A missing road type or name ends in
 * `Fail`, so callers get a reference and needn't test for null.
 */
#include "battle/map/map.h"

#include "battle/map/path_road.h"
#include "battle/placement/tower_placement.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/ui/loading_manager.h"
#include "foundation/util/extensions.h"
#include "platform/render/tile_grid.h"

namespace tg {
namespace {

constexpr float kMarkerBeforeEnd = 2;

}  // namespace

const std::vector<Lanes>& Map::GetPaths(PathType type) {
  const std::vector<Lanes>& roads = GetPaths()[static_cast<int>(type)];
  if (roads.empty()) Fail("the map has no road of the kind '{}'", NameOf(type));
  return roads;
}

TowerPlacement& Map::GetTowerPlacement(std::string_view name) {
  const auto& placements = Instance()->allTowerPlacements;
  const auto found = placements.find(name);
  // `Fail` must not return, because the next line dereferences the iterator.
  if (found == placements.end()) Fail("the map has no placement '{}'", name);
  return *found->second;
}

Object& Map::GetObjectMap(std::string_view name) {
  Object* found = Instance()->objectsMap->Find(name);
  if (!found) Fail("the map has no object '{}'", name);
  return *found;
}

Vec3 Map::GetHeroPoint(int index) {
  const auto points = Instance()->heroPointParent->Children();
  // The index wraps around: with 3 points, index 4 gives the point at 1. There has to be at least
  // one point, or the remainder would divide by zero.
  return Extensions::ToPos2D(points[index % points.size()]->Position());
}

void Map::Describe(Fields& fields) {
  fields.Required("pathParent", pathParent);
  fields.Required("heroPointParent", heroPointParent);
  fields.Required("objectsMap", objectsMap);
  fields.Required("tilemap", tilemap);
  fields.Required("endPath", endPath);
  fields.Optional("soundInviroment", soundInviroment);
}

void Map::OnCreate() {
  Singleton::OnCreate();
  if (LoadingManager::SceneCurrent() != SceneName::Play) return;
  AudioManager::PlaySoundStatic(soundInviroment);

  for (TowerPlacement* placement : Owner().AllInChildren<TowerPlacement>()) {
    // Keyed by object name, so names have to be unique: of two placements with the same name, the
    // later one replaces the earlier.
    allTowerPlacements[placement->Owner().Name()] = placement;
  }
  for (PathRoad* road : pathParent->AllInChildren<PathRoad>()) {
    // The type is used as an index into an array of two, so its value has to be 0 or 1. The
    // reference holds only until another road of the same type is added, and it isn't used beyond
    // this pass.
    const Lanes& lanes = allPaths[static_cast<int>(road->pathType)].emplace_back(road->GetPath());
    if (!road->exits) continue;
    // The marker stands 2 units before the end of the road's first lane: at distance 18 on a lane
    // 20 long.
    PoolingManager::GetObjectPooled(*endPath, Owner())
        .SetPosition(Extensions::GetPositionAtDistance(lanes[0].Points(),
                                                       lanes[0].Length() - kMarkerBeforeEnd));
  }
}

}  // namespace tg
