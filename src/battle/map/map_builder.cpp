/*
 * Turns a map's layout into a tree of nodes, makes a template from that tree, and puts the
 * selected stage's map into the battle. Small helpers build the nodes of roads, placements, props,
 * portals and living things, and MapTemplate gathers them under one root. MapPictureTemplate
 * reuses the prop helper for a still picture. Both look in a cache first, so the layout passed in
 * is ignored when a template of that name is already there. GamePlay_LoadMap then adds what is
 * worked out from the layout directly, the walkable area and the road tiles, before it switches
 * the map on.
 */
#include "battle/map/map_builder.h"

#include <algorithm>
#include <map>

#include "battle/map/map.h"
#include "battle/map/stage_maps.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "foundation/util/extensions.h"
#include "platform/assets/assets.h"
#include "platform/navigation/nav_map.h"
#include "platform/render/tile_grid.h"

namespace tg {
namespace {

/// The templates made this run, by the names of their maps, while no content is stood in for.
struct MadeMaps {
  /// The one for a map, which is to be made if null.
  const Template*& Of(std::map<std::string, const Template*>& made, const std::string& name) {
    // A new value here drops the templates of both sorts, whichever one is being asked for. The
    // reference returned points into the map itself: adding other names leaves it valid, but
    // clearing does not.
    if (overrides != ContentOverrides()) {
      overrides = ContentOverrides();
      maps.clear();
      pictures.clear();
    }
    return made[name];
  }

  std::map<std::string, const Template*> maps, pictures;
  int overrides = 0;
};

Node Field(std::string key, const auto& value) {
  Node field = Node::Scalar(fmt::format("{}", value));
  field.key = std::move(key);
  return field;
}

Node Group(std::string key, std::vector<Node> entries) {
  Node group = Node::Map(std::move(key));
  group.items = std::move(entries);
  return group;
}

Node Numbers(std::string key, std::initializer_list<float> numbers) {
  Node list{.kind = Node::Kind::list, .key = std::move(key)};
  for (const float number : numbers) list.items.push_back(Field("", number));
  return list;
}

/// The position of something that stands on the battlefield, with its depth.
Node Standing(Vec2 point) {
  return Numbers("position", {point.x, point.y, Extensions::ToPos2D(point).z});
}

Node Holding(std::string name, std::vector<Node> children) {
  return Group(std::move(name), {Group("children", std::move(children))});
}

// The nodes are named "0", "1" and so on, from entry to exit. A road with a portal at its end gets
// `exits` false, because the way goes on along another road.
Node RoadObject(const MapLayout::Road& road) {
  std::vector<Node> nodes;
  for (const Vec2 point : road.Nodes()) {
    nodes.push_back(Group(std::to_string(nodes.size()), {Standing(point), Group("RoadNode", {})}));
  }
  Node object = Holding(road.name, std::move(nodes));
  object.items.push_back(
      Group("PathRoad", {Field("radius", road.LaneRadius()), Field("countLand", road.lanes),
                         Field("pathType", NameOf(road.kind)), Field("exits", !road.teleport)}));
  return object;
}

// Starts from a copy of the overrides, so whatever the map file sets for this one placement is
// kept. The position can be added without a duplicate because ReadPlacement has erased it from
// them.
Node PlacementObject(const MapLayout::Placement& placement) {
  Node object = placement.overrides;
  object.key = placement.name;
  object.items.push_back(Field("extends", "map/placement"));
  object.items.push_back(Standing(placement.position));
  return object;
}

// The phase comes from the place alone, so props side by side differ, yet the same map gives the
// same phases each time: x = 10 gives fract(2.3) = 0.3. A rotor outranks swaying in the choice of
// parent. Its speed is passed in turns, so 90 degrees a second becomes 0.25.
Node PropObject(const MapLayout::Prop& prop, int number) {
  const SceneryKind& kind = *prop.kind;
  Node with = Group(
      "with", {Field("sprite", kind.sprite), Field("phase", glm::fract(prop.position.x * 0.23f))});
  if (kind.rotor) {
    with.items.push_back(Field("rotor", kind.rotor->sprite));
    with.items.push_back(Numbers("hub", {kind.rotor->at.x, kind.rotor->at.y}));
    with.items.push_back(Field("turns", kind.rotor->degreesPerSecond / 360));
  }
  return Group(
      fmt::format("Prop ({})", number),
      {Field("extends", kind.rotor   ? "map/mill"
                        : kind.sways ? "map/tree"
                                     : "map/prop"),
       with, Standing(prop.position), Field("scale", prop.scale), Field("flipped", prop.flipped)});
}

// The exit is given as an offset from the portal, depth included, and not as a place on the map.
Node PortalObject(const MapLayout::Road& road, const MapLayout::Road& onward) {
  const Vec2 entry = road.Nodes().back();
  const Vec3 way = Extensions::ToPos2D(onward.Nodes().front()) - Extensions::ToPos2D(entry);
  return Group(
      "Portal of " + road.name,
      {Field("extends", "map/portal"), Standing(entry),
       Group("with", {Field("road", onward.name), Numbers("exit", {way.x, way.y, way.z})})});
}

// A position of two numbers has no depth, so it is rebuilt with one. A position of three numbers
// is left as written, and so is an object without any.
Node LivingObject(Node object) {
  Node* position = object.Find("position");
  if (position && position->items.size() == 2) *position = Standing(Value(*position).As<Vec2>());
  return object;
}

}  // namespace

const Template& MapTemplate(const std::string& name, const MapLayout& layout) {
  MadeMaps& known = PerRun<MadeMaps>();
  // This is a reference to the cache's own slot, so the assignment near the end is what stores the
  // template.
  const Template*& made = known.Of(known.maps, name);
  if (made) return *made;
  std::vector<Node> roads, placements, heroPoints, scenery, objects;
  for (const auto& road : layout.roads) roads.push_back(RoadObject(road));
  for (const auto& placement : layout.placements) placements.push_back(PlacementObject(placement));
  for (const Vec2 point : layout.heroPoints) {
    heroPoints.push_back(Group(std::to_string(heroPoints.size()), {Standing(point)}));
  }
  for (const auto& prop : layout.scenery) {
    // Flat props are already in the ground picture. The number counts the props kept, so names
    // have no gaps: if the second of three is flat, the others are "Prop (0)" and "Prop (1)".
    if (!prop.kind->flat) scenery.push_back(PropObject(prop, scenery.size()));
  }
  for (const Node& object : layout.objects.items) objects.push_back(LivingObject(object));
  for (const auto& road : layout.roads) {
    // LinkPortals checks this index when the layout is read.
    if (road.teleport) objects.push_back(PortalObject(road, layout.roads[*road.teleport]));
  }

  Node map = Holding("Map", {Holding("Roads", roads), Holding("Placements", placements),
                             Holding("HeroPoints", heroPoints), Holding("Scenery", scenery),
                             Holding("Objects", objects)});
  map.items.push_back(Field("extends", "map/stage"));
  map.items.push_back(
      Group("with", {Field("ground", name), Field("ambience", layout.theme->ambience)}));
  made = &Template::FromNode(std::move(map), "Map");
  return *made;
}

const Template& MapPictureTemplate(const std::string& name, const MapLayout& layout) {
  MadeMaps& known = PerRun<MadeMaps>();
  const Template*& made = known.Of(known.pictures, name);
  if (made) return *made;
  std::vector<Node> parts;
  const auto lay = [&](std::string_view sprite, Vec2 point) {
    parts.push_back(Group(std::to_string(parts.size()),
                          {Standing(point), Group("SpriteRenderer", {Field("sprite", sprite)})}));
  };
  lay(name, Vec2(0));
  for (const auto& placement : layout.placements) lay("scenery/plot", placement.position);
  // The interface draws in the order of its objects, whatever their depth.
  auto props = layout.scenery;
  // The greatest y comes first, so a tree at y = 3 is laid before one at y = -1, which then covers
  // it where they meet.
  std::ranges::sort(props, std::greater(), [](const auto& prop) { return prop.position.y; });
  for (const auto& prop : props) {
    // Numbering goes on from the parts already laid: after the ground and five plots, the first
    // prop is "Prop (6)".
    if (!prop.kind->flat) parts.push_back(PropObject(prop, parts.size()));
  }
  made = &Template::FromNode(Holding("Picture", std::move(parts)), "Picture");
  return *made;
}

void GamePlay_LoadMap::OnStart() {
  const std::string name = MapName(GameDatas::WorldCurrent(), GameSetup::StageSelected());
  const MapLayout layout = LoadMapLayout(name);
  // The map stays inactive until its walkable area and tiles are filled in, and is switched on as
  // the last step.
  Object& map = MapTemplate(name, layout).InstantiateInactive();

  // The callback borrows the local `layout`, so it is valid only until OnStart returns.
  map.Require<NavMap>()->Build(kMapView, [&](Vec2 point) { return layout.IsWalkable(point); });
  TileGrid& tiles = *map.Require<Map>()->tilemap;
  // The painted area runs from (-9.2, -6.9) to (9.2, 6.9), which gives cells -9 to 9 across and -7
  // to 7 up, both ends included: 19 by 15.
  const glm::ivec2 first = MapLayout::CellAt(kMapPainted.min),
                   last = MapLayout::CellAt(kMapPainted.max);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      tiles.SetTile(tiles.CellAt(Vec2(x, y)), std::string(layout.TileAt({x, y})));
    }
  }
  map.SetActive(true);
}

}  // namespace tg
