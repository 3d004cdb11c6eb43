/*
 * Checks searches, line casts and triggers on a scene of two colliders, a ball at the origin and a
 * wall to its right. Searches and casts answer at once from the current state of the objects,
 * while triggers notice movement as frames are stepped. The expected numbers follow from the
 * shapes after scale and rotation.
 */
#include "platform/physics/physics.h"

#include "platform/physics/trigger.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Keeps a log of its trigger calls, "+" for an entry and "-" for an exit, so that their order can
// be compared.
class Doorbell : public Trigger {
 public:
  std::vector<std::string> notices;

 private:
  void OnTriggerEnter(Collider& other) override { notices.push_back("+" + other.Owner().Name()); }
  void OnTriggerExit(Collider& other) override { notices.push_back("-" + other.Owner().Name()); }
};

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  names.reserve(colliders.size());
  for (const Collider* collider : colliders) names.push_back(collider->Owner().Name());
  return names;
}

class PhysicsTest : public GameTest {
 protected:
  // Scale 2 makes the radius 1 in the world. The wall, turned by 90 degrees, covers x from 3.5 to
  // 4.5 and y from -3 to 3.
  Object& ball = Spawn("{name: Ball, layer: Enemy, scale: 2, CircleCollider: {radius: 0.5}}");
  Object& wall = Spawn(
      "{name: Wall, layer: Blocker, position: [4, 0], angle: 90, BoxCollider: {size: [6, 1]}}");
  const LayerMask enemies = LayerMask::Of(LayerNamed("Enemy"));
};

TEST_F(PhysicsTest, SearchesFollowShapeLayerAndActivity) {
  // This point is inside just because the scale counts, and the next one just because the rotation
  // does.
  EXPECT_THAT(Names(Physics::OverlapPoint({0.9f, 0})), ElementsAre("Ball"));
  EXPECT_THAT(Names(Physics::OverlapPoint({4, 2.9f})), ElementsAre("Wall"));
  EXPECT_THAT(Physics::OverlapPoint({4.6f, 0}), IsEmpty());
  // The circle spans x from 0.4 to 3.6, so it reaches both the ball, which ends at 1, and the
  // wall, which begins at 3.5.
  EXPECT_THAT(Names(Physics::OverlapCircle({2, 0}, 1.6f, LayerMask::All())),
              UnorderedElementsAre("Ball", "Wall"));
  EXPECT_THAT(Names(Physics::OverlapCircle({2, 0}, 1.6f, enemies)), ElementsAre("Ball"));

  wall.SetLayer(LayerNamed("Enemy"));
  ball.SetActive(false);
  EXPECT_THAT(Names(Physics::OverlapCircle({2, 0}, 1.6f, enemies)), ElementsAre("Wall"));
  // The nearest point is on the right face, x = 4.5, at the same height.
  EXPECT_LT(glm::distance(wall.Get<Collider>()->ClosestPoint({9, 1}), Vec2(4.5f, 1)), 1e-4);
}

TEST_F(PhysicsTest, ALineStopsAtTheFirstColliderOnItsWay) {
  const auto hit = Physics::LineCast({9, 0}, {-9, 0}, LayerMask::All());
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Owner(), &wall);
  EXPECT_NEAR(hit->point.x, 4.5, 1e-4);
  // With the wall's layer left out, the same line goes on to the ball's right edge at x = 1.
  EXPECT_NEAR(Physics::LineCast({9, 0}, {-9, 0}, enemies)->point.x, 1, 1e-4);
  EXPECT_FALSE(Physics::LineCast({9, 0}, {5, 0}, LayerMask::All()));
}

TEST_F(PhysicsTest, EveryEntryOfATriggerIsFollowedByOneExit) {
  // Must come before the Spawn that names Doorbell in its description.
  Register<Doorbell>();
  // The wall is within the radius of 9 too, but isn't on the target layer, so it leaves no notice.
  Object& area = Spawn("{CircleCollider: {radius: 9}, Doorbell: {layerTarget: Enemy}}");
  Step(2);
  ball.SetPosition(Vec2(20, 0));
  Step(2);
  ball.SetPosition(Vec2(0));
  Step();
  // Off and on between two steps still has to give an exit and a new entry. The pairs below are
  // the move away, this switch, and the area itself being switched off with the ball inside.
  ball.SetActive(false);
  ball.SetActive(true);
  Step();
  area.SetActive(false);
  EXPECT_THAT(area.Get<Doorbell>()->notices,
              ElementsAre("+Ball", "-Ball", "+Ball", "-Ball", "+Ball", "-Ball"));
}

}  // namespace
}  // namespace tg
