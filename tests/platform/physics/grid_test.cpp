#include <fmt/format.h>

#include "platform/physics/physics.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  names.reserve(colliders.size());
  for (const Collider* collider : colliders) names.push_back(collider->Owner().Name());
  return names;
}

/// What a search finds when it looks at every collider, in the order of the lists.
std::vector<std::string> NearByHand(Vec3 centre, float range, LayerMask layers) {
  std::vector<std::string> names;
  Physics::ForEachOn(layers, [&](const Collider& collider) {
    const Vec3 way = collider.Owner().Position() - centre;
    if (glm::dot(way, way) <= range * range) names.push_back(collider.Owner().Name());
  });
  return names;
}

std::vector<std::string> OverlapByHand(Vec2 centre, float radius, LayerMask layers) {
  std::vector<std::string> names;
  const Outline circle{{centre}, 1, radius};
  Physics::ForEachOn(layers, [&](const Collider& collider) {
    if (collider.Overlaps(circle)) names.push_back(collider.Owner().Name());
  });
  return names;
}

/// So many colliders on one layer that its searches go through a grid: a square of 10 by 10, one a
/// unit apart and so on the borders of cells, each at the depth of its row.
class GridTest : public GameTest {
 protected:
  GridTest() {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        crowd.push_back(
            &Spawn(fmt::format("{{name: E{}{}, layer: Enemy, position: [{}, {}, {}], "
                               "CircleCollider: {{radius: 0.25}}}}",
                               x, y, x, y, y * 0.5f)));
      }
    }
  }

  Object& At(int x, int y) const { return *crowd[y * 10 + x]; }

  /// Every search of the table finds what looking at each collider finds, in the same order.
  void ExpectSearchesAsByHand(LayerMask layers) const {
    struct Case {
      Vec3 centre;
      float range;
    };
    const Case cases[]{
        {{3, 3, 1.5f}, 1},  // exactly one unit off, on the borders of cells
        {{3, 3, 0}, 1},
        {{4.5f, 4.5f, 2}, 0.8f},  // between four, in the corner of a cell
        {{-0.2f, 9.2f, 4.6f}, 0.5f},
        {{5, 5, 2.5f}, 20},  // all of them
        {{30, 30, 0}, 3},    // off the grid
        {{7, 2, 1}, 0},      // a point: the one there, at its depth
    };
    for (const Case& search : cases) {
      SCOPED_TRACE(fmt::format("{} {} {} within {}", search.centre.x, search.centre.y,
                               search.centre.z, search.range));
      EXPECT_EQ(Names(Physics::Near(search.centre, search.range, layers)),
                NearByHand(search.centre, search.range, layers));
      EXPECT_EQ(Names(Physics::OverlapCircle(search.centre, search.range, layers)),
                OverlapByHand(search.centre, search.range, layers));
    }
  }

  std::vector<Object*> crowd;
  const LayerMask enemies = LayerMask::Of(LayerNamed("Enemy"));
  const LayerMask enemiesAndTowers = enemies | LayerMask::Of(LayerNamed("Tower"));
};

TEST_F(GridTest, FindsWhatEveryColliderWouldTellInTheOrderOfTheLists) {
  // The rows above and below lie deeper and shallower, so a unit off in the plane is out of range.
  EXPECT_THAT(Names(Physics::Near({3, 3, 1.5f}, 1, enemies)), ElementsAre("E23", "E33", "E43"));
  EXPECT_THAT(Names(Physics::Near({3, 2.5f, 1.25f}, 0.8f, enemies)), ElementsAre("E32", "E33"));
  EXPECT_THAT(Physics::Near({3, 2.5f, 0}, 0.8f, enemies), IsEmpty());
  EXPECT_THAT(Names(Physics::OverlapCircle({3, 2.5f}, 0.8f, enemies)), ElementsAre("E32", "E33"));
  EXPECT_THAT(Names(Physics::OverlapPoint({4.2f, 4.1f}, enemies)), ElementsAre("E44"));
  EXPECT_THAT(Physics::OverlapPoint({4.5f, 4.5f}, enemies), IsEmpty());
  ExpectSearchesAsByHand(enemies);
}

TEST_F(GridTest, FollowsCollidersThatMoveLeaveOrChangeLayer) {
  EXPECT_THAT(Names(Physics::Near({20, 20, 0}, 1, enemies)), IsEmpty());
  At(0, 0).SetPosition(Vec3(20, 20, 0));
  EXPECT_THAT(Names(Physics::Near({20, 20, 0}, 1, enemies)), ElementsAre("E00"));
  EXPECT_THAT(Names(Physics::OverlapPoint({0, 0}, enemies)), IsEmpty());

  // Switching one off moves the last of the list into its place, and the searches follow.
  At(5, 5).SetActive(false);
  At(2, 7).SetLayer(LayerNamed("Tower"));
  At(6, 1).SetLocalPosition(Vec3(5, 5, 2.5f));
  EXPECT_THAT(Names(Physics::Near({5, 5, 2.5f}, 0.1f, enemies)), ElementsAre("E61"));
  EXPECT_THAT(Names(Physics::Near({2, 7, 3.5f}, 0.1f, enemiesAndTowers)), ElementsAre("E27"));
  ExpectSearchesAsByHand(enemies);
  ExpectSearchesAsByHand(enemiesAndTowers);

  At(5, 5).SetActive(true);
  ExpectSearchesAsByHand(enemies);
}

TEST_F(GridTest, FollowsWhatMovesWithItsParentAndShapesThatSpanCells) {
  Object& carrier = Spawn("{name: Carrier, position: [40, 0]}");
  Spawn("{name: Carried, layer: Enemy, position: [1, 0], BoxCollider: {size: [6, 0.5]}}", &carrier);
  EXPECT_THAT(Names(Physics::OverlapPoint({38.2f, 0}, enemies)), ElementsAre("Carried"));
  EXPECT_THAT(Names(Physics::OverlapPoint({43.9f, 0}, enemies)), ElementsAre("Carried"));

  carrier.SetPosition(Vec2(4, 0.5f));
  EXPECT_THAT(Physics::OverlapPoint({38.2f, 0}, enemies), IsEmpty());
  EXPECT_THAT(Names(Physics::OverlapPoint({3, 0.25f}, enemies)), ElementsAre("E30", "Carried"));
  EXPECT_THAT(Names(Physics::Near({5, 0.5f, 0}, 0.1f, enemies)), ElementsAre("Carried"));
  ExpectSearchesAsByHand(enemies);

  carrier.SetAngle(90);
  EXPECT_THAT(Names(Physics::OverlapPoint({4, 3.4f}, enemies)), ElementsAre("Carried"));
  ExpectSearchesAsByHand(enemies);
}

TEST_F(GridTest, TheLargestRadiusIsOfTheFirstCircleOfEachObject) {
  EXPECT_FLOAT_EQ(Physics::LargestRadius(enemies), 0.25f);
  Spawn("{layer: Enemy, CircleCollider: {radius: 0.75}, BoxCollider: {size: [9, 9]}}");
  EXPECT_FLOAT_EQ(Physics::LargestRadius(enemiesAndTowers), 0.75f);
  EXPECT_FLOAT_EQ(Physics::LargestRadius(LayerMask::Of(LayerNamed("Tower"))), 0);
}

}  // namespace
}  // namespace tg
