/*
 * Checks small helpers for text, rounding, chance, geometry, facing, cameras and singletons
 * against results worked out by hand. Each test stands alone and builds the objects it needs.
 */
#include "foundation/util/extensions.h"

#include "foundation/util/bezier.h"
#include "foundation/util/camera_manager.h"
#include "foundation/util/singleton.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace tg {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using UtilitiesTest = GameTest;

TEST_F(UtilitiesTest, TextForms) {
  EXPECT_EQ(Extensions::GetDisplay(26h + 3min + 4s), "1d, 02:03:04");
  EXPECT_EQ(Extensions::GetDisplay(59s), "00:00:59");
  // A negative time is shown as zero, and days appear only once there is one.
  EXPECT_EQ(Extensions::GetDisplay(-0.5s), "00:00:00");
  EXPECT_EQ(Extensions::ToColor(7, kRed), "<color=#FF0000FF>7</color>");
  // A digit does not use up the capital due after a full stop, so "two" is still raised. Capitals
  // elsewhere, as in "iV", are kept.
  EXPECT_EQ(Extensions::SentenceCase("one. 2 two.Three iV"), "One. 2 Two.Three iV");
}

TEST_F(UtilitiesTest, TiesRoundToEven) {
  // 2.5 and 3.5 are exact in a float and so real ties, which go to the even neighbour.
  EXPECT_EQ(Extensions::Round(2.5f, 0), 2);
  EXPECT_EQ(Extensions::Round(3.5f, 0), 4);
  EXPECT_EQ(Extensions::Round(-2.5f, 0), -2);
  EXPECT_FLOAT_EQ(Extensions::Round(1.26f, 1), 1.3f);
}

TEST_F(UtilitiesTest, ChancesComeOutAsStated) {
  int hits = 0;
  for (int i = 0; i < 10000; ++i) {
    hits += Extensions::Chance(30);
    ASSERT_FALSE(Extensions::Chance(0));
    ASSERT_TRUE(Extensions::Chance(100));
  }
  // The standard deviation is about 46 hits, so 150 allows a little over three of them.
  EXPECT_NEAR(hits, 3000, 150);
}

TEST_F(UtilitiesTest, PointsAlongLinesAndCurves) {
  const std::vector<Vec3> line{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
  // The first span uses up 4 of the 5, and the last 1 leads up the second.
  EXPECT_EQ(Extensions::GetPositionAtDistance(line, 5), Vec3(4, 1, 0));
  EXPECT_EQ(Extensions::GetPositionAtDistance(line, 99), line.back());
  // Before the start the first span is extended backwards, while past the end the last point is
  // kept.
  EXPECT_EQ(Extensions::GetPositionAtDistance(line, -1), Vec3(-1, 0, 0));

  // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 2 + 1 and y is 1. The end point is not
  // included.
  EXPECT_THAT(Bezier::GetBezier(line, 0.5f), ElementsAre(Vec3(0), Vec3(3, 1, 0)));
  EXPECT_EQ(Bezier::GetSmoothPoints(line, 1.5f).size(), 7);
  const std::vector<Vec3> spline = Bezier::GetListPositionCurve(line, 0.5f);
  ASSERT_EQ(spline.size(), 7);
  EXPECT_EQ(spline[3], line[1]);
  EXPECT_EQ(spline[6], line[2]);

  // Such a step could never reach the end of a curve, so the points come back unchanged.
  for (const float jump : {0.f, -1.f}) {
    EXPECT_EQ(Bezier::GetBezier(line, jump), line);
    EXPECT_EQ(Bezier::GetSmoothPoints(line, jump), line);
    EXPECT_EQ(Bezier::GetListPositionCurve(line, jump), line);
  }
}

TEST_F(UtilitiesTest, Facing) {
  Object& body = Object::Create("Body");
  Extensions::FlipTo(body, 1, {-1, 0, 0});
  // A target straight above gives no side to turn to, so the facing stays.
  Extensions::FlipTo(body, 1, {0, 5, 0});
  EXPECT_TRUE(body.IsFlipped());
  Extensions::LookAt(body, kUp, {3, 0, 0});
  EXPECT_FALSE(body.IsFlipped());
  EXPECT_FLOAT_EQ(body.Angle(), -90);
}

TEST_F(UtilitiesTest, APositionIsCarriedBetweenCameras) {
  Spawn("{position: [2, 0], Camera: {size: 5}, CameraManager: {id: main}}");
  Spawn("{Camera: {size: 6}, CameraManager: {id: ui}}");
  // The point lies (5, 5) from the main camera, which is one size each way, and one size of the
  // other camera is 6.
  EXPECT_LT(glm::distance(PositionChanger::Change({7, 5, 0}, "main", "ui"), Vec3(6, 6, 0)), 1e-4);
}

class Local : public Singleton<Local> {};
class Lasting : public SingletonPersistent<Lasting> {};

TEST_F(UtilitiesTest, TheLastSingletonWinsButTheFirstPersistentOneStays) {
  Object::Create("A").Add<Local>();
  const Local* last = &Object::Create("B").Add<Local>();
  const Lasting* first = &Object::Create("C").Add<Lasting>();
  // A handle turns empty when its object is destroyed, so it can be tested after the step.
  const Handle<Lasting> second = &Object::Create("D").Add<Lasting>();
  Step();
  EXPECT_EQ(Local::Instance(), last);
  EXPECT_FALSE(second);

  Scene::LoadNow("Empty");
  EXPECT_FALSE(Local::Instance());
  EXPECT_EQ(Lasting::Instance(), first);
}

}  // namespace
}  // namespace tg
