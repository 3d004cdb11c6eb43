/*
 * Reads a map file's nodes into a MapLayout and answers questions about the ground. The
 * constructor works in a fixed order: roads, the portals that link them, patches, placements,
 * heroes and objects, and last the scenery, whose planter is given the layout built so far. The
 * queries measure signed distances to the shapes of roads and patches, negative inside. IsWalkable
 * combines these with the solid props, and BlockedBoxes and Faults build on it.
 */
#include "battle/map/map_layout.h"

#include <algorithm>
#include <limits>

#include "battle/map/scenery_planter.h"
#include "platform/assets/fields.h"

namespace tg {
namespace {

constexpr float kRoadWidth = 1.3f;
constexpr float kFar = std::numeric_limits<float>::max();

/// The nodes of the earlier road that `number` names, and which of them is nearest to `point`.
auto Junction(const std::vector<MapLayout::Road>& roads, const Value& number, Vec2 point) {
  // A road can refer only to those read before it: while road 2 is read, 0 and 1 are allowed. The
  // pointer and the iterator returned reach into `roads`, so they must be used before another road
  // is pushed.
  const int index = number.As<int>();
  if (index < 0 || index >= std::ssize(roads)) number.Fail("no road {} comes before this", index);
  const std::vector<Vec2>& nodes = roads[index].Nodes();
  const auto distance = [&](Vec2 node) { return glm::distance(node, point); };
  return std::pair(&nodes, std::ranges::min_element(nodes, {}, distance));
}

}  // namespace

MapShape ReadShape(const Value& points, Fields& fields) {
  float width = 0;
  fields.Optional("width", width);
  const std::vector<Value> items = points.Items();
  // `[3, 2]` starts with a scalar and is one point; `[[0, 1], [3, 2]]` starts with a list and is
  // two.
  const bool single = !items.empty() && items[0].IsScalar();
  const auto controls = single ? std::vector{points.As<Vec2>()} : points.As<std::vector<Vec2>>();
  // With a width, one point will do, since Through draws an oval around it. Without one the points
  // form an outline, and it takes three to enclose an area.
  fields.Check(width >= 0 && controls.size() >= (width > 0 ? 1 : 3),
               "a shape needs a width, or at least three points");
  return MapShape::Through(controls, width);
}

MapLayout::MapLayout(const Node& file, const MapStyles& styles) {
  Fields fields{Value(file)};
  const auto each = [&](std::string_view name, auto read) {
    if (const std::optional<Value> list = fields.Take(name)) {
      for (const Value& item : list->Items()) read(item);
    }
  };

  std::string themeName;
  fields.Required("theme", themeName);
  fields.Check(styles.themes.contains(themeName), fmt::format("there is no theme '{}'", themeName));
  theme = &styles.themes.at(themeName);
  fields.Optional("seed", seed);
  each("roads", [&](const Value& item) { ReadRoad(item); });
  fields.Check(!roads.empty(), "a map needs a road");
  // This waits until all roads are read, because `teleport`, unlike `leaves` and `joins`, may name
  // a later road.
  LinkPortals(fields);
  each("patches", [&](const Value& item) { ReadPatch(item); });
  each("placements", [&](const Value& item) { ReadPlacement(item); });
  fields.Required("heroes", heroPoints);
  if (const std::optional<Value> children = fields.Take("objects")) ReadObjects(*children);

  // The planter holds on to this layout, so the roads, patches, placements and object positions
  // come first. The landmark is added ahead of the scenery list.
  SceneryPlanter planter(*this, styles);
  if (const std::optional<Value> landmark = fields.Take("landmark")) planter.Add(*landmark);
  each("scenery", [&](const Value& item) { planter.Add(item); });
  float border = 1;
  fields.Optional("border", border);
  fields.Finish();
  scenery = planter.Finish(border);
}

void MapLayout::ReadRoad(const Value& value) {
  Fields fields(value);
  Road road{.name = fmt::format("Road ({})", roads.size())};
  std::vector<Vec2> controls;
  float width = kRoadWidth;
  fields.Required("points", controls);
  fields.Optional("width", width);
  fields.Check(controls.size() >= 2 && width > 0, "a road needs two points and some width");
  fields.Optional("kind", road.kind);
  fields.Optional("lanes", road.lanes);
  fields.Optional("paved", road.paved);
  fields.Optional("teleport", road.teleport);

  if (const std::optional<Value> other = fields.Take("leaves")) {
    // The road takes over the other's course from its entry to the fork. If the nearest node is
    // n4, the points [A, B] become n0, n1, n2, n3, n4, B: A only serves to pick the fork and is
    // replaced by it.
    const auto [nodes, fork] = Junction(roads, *other, controls.front());
    controls.front() = *fork;
    controls.insert(controls.begin(), nodes->begin(), fork);
  }
  if (const std::optional<Value> other = fields.Take("joins")) {
    // The mirror case: the last point picks the meeting node and gives way to it and everything
    // after it, so both roads share one exit.
    const auto [nodes, meeting] = Junction(roads, *other, controls.back());
    controls.pop_back();
    controls.insert(controls.end(), meeting, nodes->end());
  }
  road.shape = MapShape::Through(controls, width);
  // This must follow `joins`, which can change where the road ends. By default a road has lanterns
  // if it ends outside the view, and the file may overrule that.
  road.lanterns = !kMapView.Contains(controls.back());
  fields.Optional("lanterns", road.lanterns);
  fields.Finish();

  // The shape is copied here, before the road is moved from. Water from sea roads therefore comes
  // ahead of the patches that the file lists.
  if (road.kind == PathType::sea) patches.push_back({Terrain::water, road.shape});
  roads.push_back(std::move(road));
}

void MapLayout::LinkPortals(Fields& fields) {
  for (const Road& road : roads) {
    if (!road.teleport) continue;
    // A negative number wraps to a huge index, so the one range test below rejects it as well.
    const size_t index = *road.teleport;
    fields.Check(index < roads.size() && &roads[index] != &road, "'teleport' names another road");
    const Road& onward = roads[index];
    fields.Check(onward.kind == road.kind && onward.lanes >= road.lanes,
                 "a portal leads to a road of the same kind, with no fewer lanes");
    // Both mouths of the portal count as occupied places, like the positions of the objects in the
    // file.
    objectPositions.insert(objectPositions.end(), {road.Nodes().back(), onward.Nodes().front()});
  }
}

void MapLayout::ReadPatch(const Value& value) {
  Fields fields(value);
  fields.Check(!value.Entries().empty(), "a patch starts with its terrain");
  // The terrain is the key of the first entry, so order matters: `{water: ..., width: 2}` works,
  // but with `width` in front that word would be looked up as a terrain.
  const Value points = *fields.Take(value.Entries()[0].Key());
  const std::optional<Terrain> terrain = EnumNamed<Terrain>(points.Key());
  if (!terrain) value.Fail("'{}' is not a terrain", points.Key());
  patches.push_back({*terrain, ReadShape(points, fields)});
  fields.Finish();
}

void MapLayout::ReadPlacement(const Value& value) {
  Placement placement{.name = fmt::format("TowerPlacement ({})", placements.size())};
  // A placement is either a bare position or a map with more fields. The other fields stay in the
  // overrides, where PlacementObject picks them up. A bare one still records its source, which
  // Faults uses to say where it was written.
  if (value.IsMap()) {
    Fields(value).Required("position", placement.position);
    placement.overrides = value.Source();
    placement.overrides.Erase("position");
  } else {
    Read(value, placement.position);
    placement.overrides.PlaceAt(value.Source());
  }
  placements.push_back(std::move(placement));
}

void MapLayout::ReadObjects(const Value& value) {
  objects = value.Source();
  // The objects are kept whole for the template; this pass just notes where they stand. Children
  // that aren't maps, or have no position, are skipped.
  for (const Value& child : value.Entries()) {
    if (!child.IsMap()) continue;
    if (const auto position = child.Find("position"))
      objectPositions.push_back(position->As<Vec3>());
  }
}

std::string_view MapLayout::TileAt(glm::ivec2 cell) const {
  // Every cell that the centre line touches counts, so the tiles of a road join side to side.
  const Box square{Vec2(cell) - 0.5f, Vec2(cell) + 0.5f};
  constexpr float kVerge = 0.1f;
  for (const Road& road : roads) {
    if (road.kind != PathType::road) continue;
    // A cell counts if its centre lies more than 0.1 inside the road. At a width of 1.3 that means
    // within 0.55 of the centre line.
    if (road.shape.Distance(cell) < -kVerge) return "Path";
    const std::vector<Vec2>& nodes = road.Nodes();
    for (size_t i = 1; i < nodes.size(); ++i) {
      // The test uses the box around each step, not the slanted line itself. The nodes lie close
      // together, so the box reaches little beyond the line.
      const Box step{glm::min(nodes[i - 1], nodes[i]), glm::max(nodes[i - 1], nodes[i])};
      if (step.Overlaps(square)) return "Path";
    }
  }
  return "";
}

float MapLayout::DistanceTo(Terrain terrain, Vec2 point) const {
  // With no patch of this terrain the result is the largest float, so tests for being clear of it
  // pass.
  float distance = kFar;
  for (const Patch& patch : patches) {
    if (patch.terrain == terrain) distance = std::min(distance, patch.shape.Distance(point));
  }
  return distance;
}

float MapLayout::DistanceToRoad(Vec2 point) const {
  float distance = kFar;
  for (const Road& road : roads) {
    if (road.kind == PathType::road) distance = std::min(distance, road.shape.Distance(point));
  }
  return distance;
}

bool MapLayout::IsWalkable(Vec2 point) const {
  // Roads are tested before terrain, which is what lets a bridge cross water.
  if (DistanceToRoad(point) < 0) return true;
  for (const Terrain terrain : {Terrain::water, Terrain::chasm, Terrain::cliff}) {
    if (DistanceTo(terrain, point) < 0) return false;
  }
  return std::ranges::none_of(scenery, [&](const Prop& prop) {
    // Props stand on flattened circles. Dividing y by 0.7 makes them round again: with a radius of
    // 1, a point 0.8 to the side is blocked, while one 0.8 above measures 1.14 and is free.
    const Vec2 offset = (point - prop.position) / Vec2(1, MapShape::kSquash);
    return prop.kind->solid && glm::length(offset) < prop.kind->radius * prop.scale;
  });
}

std::vector<Box> MapLayout::BlockedBoxes(float grain) const {
  // Rounding up covers the whole view: 17.78 / 0.25 = 71.12 gives 72 columns, the last of them
  // reaching past the edge. `grain` must be above zero.
  const glm::ivec2 cells = glm::ceil(kMapView.Size() / grain);
  const auto corner = [&](int x, int y) { return kMapView.min + Vec2(x, y) * grain; };
  std::vector<Box> boxes;
  for (int y = 0; y < cells.y; ++y) {
    for (int x = 0; x < cells.x; ++x) {
      const int first = x;
      while (x < cells.x && !IsWalkable(corner(x, y) + grain / 2)) ++x;
      // Each run of blocked cells in a row becomes one box. If cells 3 to 5 are blocked, x stops
      // at 6 and the box spans corners 3 to 6. The outer loop then skips cell 6, already known to
      // be free.
      if (x > first) boxes.push_back({corner(first, y), corner(x, y + 1)});
    }
  }
  return boxes;
}

std::vector<std::string> MapLayout::Faults() const {
  constexpr float kPlotRadius = 0.4f, kPlotSpacing = 1.1f;
  std::vector<std::string> faults;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Vec2 at = placements[i].position;
    const auto expect = [&](bool holds, std::string_view fault) {
      if (holds) return;
      faults.push_back(fmt::format("{}: the placement at [{}, {}] {}",
                                   Value(placements[i].overrides).Where(), at.x, at.y, fault));
    };
    expect(kMapPlay.Contains(at), "is outside the field of play");
    expect(DistanceToRoad(at) > kPlotRadius, "touches a road");
    expect(std::min(DistanceTo(Terrain::water, at), DistanceTo(Terrain::chasm, at)) > kPlotRadius,
           "is not on firm ground");
    // Looking back at earlier placements only reports a close pair once, under the later of the
    // two.
    for (size_t j = 0; j < i; ++j) {
      expect(glm::distance(at, placements[j].position) > kPlotSpacing, "touches another");
    }
  }
  for (const Road& road : roads) {
    for (const Vec2 end : {road.Nodes().front(), road.Nodes().back()}) {
      // An end may lie inside the view or beyond the painted ground, but not in the strip between:
      // x = -9 is past the view's -8.89 and still within the painted -9.2.
      if (kMapView.Contains(end) || !kMapPainted.Contains(end)) continue;
      faults.push_back(fmt::format("a tall screen shows the road's end at [{}, {}]", end.x, end.y));
    }
  }
  for (const Vec2 at : heroPoints) {
    if (kMapPlay.Contains(at) && IsWalkable(at)) continue;
    faults.push_back(fmt::format("no hero can stand at [{}, {}]", at.x, at.y));
  }
  return faults;
}

}  // namespace tg
