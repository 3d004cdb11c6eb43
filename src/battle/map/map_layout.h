#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/map/map_shape.h"
#include "battle/map/map_style.h"
#include "foundation/data/path_type.h"
#include "platform/assets/node.h"

namespace tg {

class Value;

/// What the ground picture covers, what a 16:9 screen shows of it, and where the fighting is.
inline constexpr Box kMapPainted{{-9.2f, -6.9f}, {9.2f, 6.9f}};
inline constexpr Box kMapView{{-8.89f, -5}, {8.89f, 5}};
inline constexpr Box kMapPlay{{-8.5f, -4.2f}, {8.5f, 3.9f}};

/// Everything that a map file states or implies, for the battle and for the bake that paints its
/// ground alike. It is the same on every reading. docs/maps.md explains the format.
class MapLayout {
 public:
  enum class Terrain { flowers, field, dirt, paving, cliff, water, chasm, ice };

  /// How much of a cliff's lower side is its face.
  static constexpr float kCliffHeight = 0.6f;

  struct Road {
    /// The road's nodes, from its entry to its exit.
    const std::vector<Vec2>& Nodes() const { return shape.points; }
    float LaneRadius() const { return shape.width / 2; }

    std::string name;  ///< "Road (0)" and so on.
    PathType kind = PathType::road;
    int lanes = 3;
    bool paved = false;
    bool lanterns = false;
    std::optional<int> teleport;  ///< The road at whose start a portal at its end comes out.
    MapShape shape;
  };

  struct Patch {
    Terrain terrain;
    MapShape shape;
  };

  struct Placement {
    std::string name;  ///< "TowerPlacement (0)" and so on.
    Vec2 position{0};
    Node overrides = Node::Map("");  ///< To merge into the placement's template.
  };

  struct Prop {
    const SceneryKind* kind;
    Vec2 position;
    float scale = 1;
    bool flipped = false;
  };

  /// `styles` must outlive the layout.
  MapLayout(const Node& file, const MapStyles& styles);

  /// The grid's cells are 1 unit wide, with their centres on whole coordinates.
  static glm::ivec2 CellAt(Vec2 point) { return glm::floor(point + 0.5f); }
  /// "Path" where a road on land runs through the cell, else empty.
  std::string_view TileAt(glm::ivec2 cell) const;

  /// How far a point is from the edge of the nearest such thing; negative within it.
  float DistanceTo(Terrain terrain, Vec2 point) const;
  float DistanceToRoad(Vec2 point) const;

  /// Roads on land always are, bridges included; water, chasms, cliffs and solid props are not.
  bool IsWalkable(Vec2 point) const;
  /// Boxes that don't overlap and cover what is not walkable of `kMapView`, in steps of `grain`.
  std::vector<Box> BlockedBoxes(float grain = 0.25f) const;

  /// Slips of the author's that reading lets pass, such as a placement on a road.
  std::vector<std::string> Faults() const;

  const MapTheme* theme = nullptr;
  int seed = 0;
  std::vector<Road> roads;
  std::vector<Patch> patches;  ///< A sea road brings its own water.
  std::vector<Placement> placements;
  std::array<Vec2, 4> heroPoints;
  std::vector<Prop> scenery;  ///< From back to front, with the landmark and the exits' lanterns.
  Node objects = Node::Map("objects");  ///< Scene children, as written.
  std::vector<Vec2> objectPositions;

 private:
  void ReadRoad(const Value& value);
  void LinkPortals(Fields& fields);
  void ReadPatch(const Value& value);
  void ReadPlacement(const Value& value);
  void ReadObjects(const Value& value);
};

/// The shape of an entry such as `{water: [[0, 1], [3, 2]], width: 2}`, given its first field.
MapShape ReadShape(const Value& points, Fields& fields);

}  // namespace tg
