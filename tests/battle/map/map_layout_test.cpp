/*
 * Loads small maps written as text and checks the layout made from them: road nodes, blocked
 * ground, tiles, scenery and the messages for mistakes. No battle runs. The last test applies the
 * road checks to the maps that the game lists.
 */
#include "battle/map/map_layout.h"

#include <algorithm>

#include "battle/map/stage_maps.h"
#include "platform/assets/assets.h"
#include "platform/assets/sprite.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::Contains;
using testing::HasSubstr;

class MapLayoutTest : public GameTest {
 protected:
  /// A straight road from left to right, with `more` from its third line on.
  MapLayout Layout(const std::string& more) {
    const std::string name = fmt::format("maps/test{}", ++count);
    OverrideContent(name, "roads:\n  - points: [[-9.6, 0], [9.6, 0]]\n" + more +
                              "\ntheme: meadow\nheroes: [[0, 0], [1, 0], [2, 0], [3, 0]]");
    return LoadMapLayout(name);
  }

  int count = 0;
};

TEST_F(MapLayoutTest, ABranchSharesBothEndsOfItsRoadAndItsLanterns) {
  const MapLayout map = Layout("  - {leaves: 0, points: [[-5, 0], [0, 3], [5, 0]], joins: 0}");
  const std::vector<Vec2>& nodes = map.roads[1].Nodes();
  // The branch leaves at x = -5 and rejoins at 5, yet its nodes run the whole way from -9.6 to
  // 9.6, so a walker on it needs no change of road.
  EXPECT_EQ(nodes.front(), Vec2(-9.6f, 0));
  EXPECT_EQ(nodes.back(), Vec2(9.6f, 0));
  // Distances are negative inside a road, so the bend at [0, 3] lies more than 0.6 within it.
  EXPECT_LT(map.roads[1].shape.Distance({0, 3}), -0.6f);
  for (size_t i = 1; i < nodes.size(); ++i) {
    EXPECT_NEAR(glm::distance(nodes[i - 1], nodes[i]), MapShape::kSpacing, 0.05f);
  }
  EXPECT_EQ(std::ranges::count(map.scenery, "scenery/lantern",
                               [](const MapLayout::Prop& prop) { return prop.kind->sprite; }),
            2);
}

TEST_F(MapLayoutTest, ARiverBlocksTheWayExceptAtItsBridge) {
  const MapLayout map = Layout(
      "  - {kind: sea, points: [[-4, 7.2], [-4, -7.2]]}\n"
      "landmark: {cottage: [4, 3]}");
  const std::vector<Box> boxes = map.BlockedBoxes();
  const auto blocked = [&](Vec2 at) {
    return std::ranges::any_of(boxes, [&](const Box& box) { return box.Contains(at); });
  };
  EXPECT_TRUE(blocked({-4, 2}));
  EXPECT_TRUE(blocked({4, 3}));
  // The river runs down x = -4 and the road along y = 0. Their crossing must be open and keep its
  // road tile.
  EXPECT_FALSE(blocked({-4, 0}));
  EXPECT_FALSE(blocked({0, 2}));
  EXPECT_EQ(map.TileAt({-4, 0}), "Path");
  EXPECT_EQ(map.TileAt({-4, 2}), "");
  EXPECT_EQ(map.TileAt({0, 1}), "");
}

TEST_F(MapLayoutTest, AClumpKeepsClearOfThePlayAndIsTheSameEachTime) {
  const std::string wood = "placements: [[0, 2]]\nscenery: [{trees: [0, 0], width: 12}]";
  // The same text under two names: equal positions mean that the scatter depends on neither the
  // name nor an earlier load.
  const MapLayout map = Layout(wood), again = Layout(wood);
  const auto position = &MapLayout::Prop::position;
  EXPECT_TRUE(std::ranges::equal(map.scenery, again.scenery, {}, position, position));
  EXPECT_GT(map.scenery.size(), Layout("").scenery.size() + 20);
  for (const MapLayout::Prop& prop : map.scenery) {
    // The clump is 12 wide and centred on the road, so trees would stand there and on the
    // placement if they were not kept off.
    EXPECT_GT(map.DistanceToRoad(prop.position), 0);
    EXPECT_GT(glm::distance(prop.position, Vec2(0, 2)), 0.75f);
  }
}

TEST_F(MapLayoutTest, MistakesNameTheirLine) {
  // An unknown landmark, an unknown patch, a patch without its width, and a road that joins road
  // 1, which is itself.
  for (const char* wrong :
       {"scenery: [{palace: [0, 2]}]", "patches: [{lava: [0, 2], width: 1}]",
        "patches: [{water: [0, 2]}]", "  - {points: [[0, 3], [0, 0]], joins: 1}"}) {
    EXPECT_THAT(ErrorOf([&] { Layout(wrong); }), HasSubstr(".yaml:3")) << wrong;
  }
  // A placement too near a road does not stop the load. It is reported by Faults instead.
  EXPECT_THAT(Layout("placements: [[0, 0.8]]").Faults(),
              Contains(HasSubstr(".yaml:3: the placement at [0, 0.8] touches a road")));
}

TEST_F(MapLayoutTest, EveryStageHasItsGroundAndUnbrokenTilesUnderItsRoads) {
  const std::vector<std::string> names = ListContent("maps");
  // Without this an empty list would pass, as the loop would check nothing.
  ASSERT_THAT(names, Contains(MapName(1, 1)));
  for (const std::string& name : names) {
    EXPECT_TRUE(FindSprite(name)) << name;
    const MapLayout map = LoadMapLayout(name);
    for (const MapLayout::Road& road : map.roads) {
      if (road.kind != PathType::road) continue;
      glm::ivec2 last = MapLayout::CellAt(road.Nodes().front());
      for (const Vec2 node : road.Nodes()) {
        const glm::ivec2 cell = MapLayout::CellAt(node);
        EXPECT_EQ(map.TileAt(cell), "Path") << name;
        // Checks the corner of a diagonal step as well. From cell (3, 1) to (4, 2), the tile at
        // (4, 1) must be road too, so that neighbouring tiles meet along an edge.
        EXPECT_EQ(map.TileAt({cell.x, last.y}), "Path") << name;
        last = cell;
      }
    }
  }
}

}  // namespace
}  // namespace tg
