#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/movement/path.h"
#include "foundation/data/path_type.h"
#include "foundation/util/singleton.h"
#include "platform/scene/template.h"

namespace tg {

class TileGrid;
class TowerPlacement;
struct AudioPackClip;

/// The roads of each `PathType`.
using RoadsByType = std::array<std::vector<Lanes>, 2>;

/// The battle's map: where its roads, placements, named objects and hero points are looked up. It
/// only sets itself up in the battle scene.
class Map : public Singleton<Map> {
 public:
  static const RoadsByType& GetPaths() { return Instance()->allPaths; }
  static const std::vector<Lanes>& GetPaths(PathType type);
  static TowerPlacement& GetTowerPlacement(std::string_view name);
  static Object& GetObjectMap(std::string_view name);
  static Vec3 GetHeroPoint(int index);

  void Describe(Fields& fields) override;
  void OnCreate() override;

  Handle<TileGrid> tilemap;
  std::map<std::string, Handle<TowerPlacement>, std::less<>> allTowerPlacements;

 private:
  Handle<Object> pathParent, heroPointParent, objectsMap;
  const AudioPackClip* soundInviroment = nullptr;
  const Template* endPath = nullptr;
  RoadsByType allPaths;
};

}  // namespace tg
