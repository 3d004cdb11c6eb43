/*
 * Walks an agent over a small map and checks where it ends and what it reports. The fixture builds
 * the map and notes how close the agent's path comes to the pond, while Reaches sends the agent
 * off and waits for its answer.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_map.h"
#include "support/game_test.h"

namespace tg {
namespace {

/// A field with a pond in the middle, and a river that cuts off its right edge.
class NavigationTest : public GameTest {
 protected:
  NavigationTest() {
    // Ground is walkable more than 2 from the origin and more than half a unit from x = 6, so the
    // river covers 5.5 to 6.5 over the full height.
    Object::Create("Map").Add<NavMap>().Build({{-8, -5}, {8, 5}}, [](Vec2 point) {
      return glm::length(point) > 2 && std::abs(point.x - 6) > 0.5f;
    });
    agent.Owner().SetPosition(Vec2(-4, 0.2f));
    agent.maxSpeed = [] { return 4.f; };
    agent.onNext.AddForever(
        [this](Vec2 p) { nearestToPond = std::min(nearestToPond, glm::length(p)); });
  }

  bool Reaches(Vec2 point) {
    // Empty until the agent answers, which tells "not yet" from "failed". No answer in time fails
    // the test and counts as not reached.
    std::optional<bool> reached;
    agent.SetDestination(point, [&](bool success) { reached = success; });
    EXPECT_TRUE(WaitUntil([&] { return reached.has_value(); }, 4));
    return reached.value_or(false);
  }

  NavAgent& agent = Object::Create("Walker").Add<NavAgent>();
  float nearestToPond = 99;
};

TEST_F(NavigationTest, AnAgentSkirtsWater) {
  EXPECT_TRUE(Reaches({4, 0}));
  EXPECT_LT(PlaneDistance(agent.Position(), {4, 0, 0}), 1e-3);
  // About 2 means the path hugs the bank: less would cross the water, much more would be a
  // needless detour.
  EXPECT_NEAR(nearestToPond, 2, 0.25);
}

TEST_F(NavigationTest, AnAgentGoesAsNearAsItCanToWhatItCannotReach) {
  // The goal lies in the pond, so the agent stops at the near bank, x = -2, and reports failure.
  // The next goal lies across the river: it rounds the pond and stops at 5.5.
  EXPECT_FALSE(Reaches({-0.5f, 0}));
  EXPECT_NEAR(agent.Position().x, -2, 0.25);
  EXPECT_FALSE(Reaches({7.5f, 0}));
  EXPECT_NEAR(agent.Position().x, 5.5, 0.25);
}

}  // namespace
}  // namespace tg
