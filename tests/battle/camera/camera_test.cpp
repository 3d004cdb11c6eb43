/*
 * Drives the battle camera with queued touches and scripted flights, then measures the part of the
 * world that the screen shows. The gestures take a step of the game for each touch movement and
 * then wait two seconds, so that the view is measured at rest.
 */
#include "battle/camera/camera_movement.h"
#include "battle/camera/camera_views.h"
#include "platform/render/screen.h"
#include "support/tower_test.h"

namespace tg {
namespace {

class BattleCameraTest : public TowerTest {
 protected:
  BattleCameraTest() { Wait(4); }

  static Box View() {
    const Camera& camera = *Camera::Showing(Scene::Root());
    return {camera.ScreenToWorld(Vec2(0)), camera.ScreenToWorld(Screen::Size())};
  }

  /// Two fingers, so far to each side of the screen's middle.
  static void Pinch(float from, float to) {
    // `gap` is the distance of each finger from the middle, so the fingers are twice as far apart:
    // Pinch(30, 300) spreads them from 60 to 600 pixels, in ten moves of 54.
    const auto fingers = [](float gap, Touch::Phase phase) {
      Input::Queue({0, Screen::Size() / 2.f - Vec2(gap, 0), phase});
      Input::Queue({1, Screen::Size() / 2.f + Vec2(gap, 0), phase});
      Step();
    };
    fingers(from, Touch::Phase::down);
    for (int i = 1; i <= 10; ++i) fingers(std::lerp(from, to, i / 10.f), Touch::Phase::move);
    fingers(to, Touch::Phase::up);
    Wait(2);
  }

  static void Swipe(Vec2 by) {
    const Vec2 start = Screen::Size() * Vec2(0.5f, 0.8f);
    Input::Queue({0, start, Touch::Phase::down});
    Step();
    for (int i = 1; i <= 10; ++i) {
      Input::Queue({0, start + by * (i / 10.f)});
      Step();
    }
    Input::Queue({0, start + by, Touch::Phase::up});
    Wait(2);
  }

  static constexpr float kMapWidth = 17.78f;
};

TEST_F(BattleCameraTest, PinchingStaysBetweenTheClosestViewAndTheWholeMap) {
  EXPECT_NEAR(View().Size().x, kMapWidth, 0.05);
  Pinch(30, 300);
  // The fingers spread tenfold, yet the view narrows only to 0.6 of the map, about 10.67 units,
  // which shows the limit at work.
  EXPECT_NEAR(View().Size().x, kMapWidth * 0.6, 0.05);
  Pinch(300, 30);
  EXPECT_NEAR(View().Size().x, kMapWidth, 0.05);
}

TEST_F(BattleCameraTest, PanningStopsAtTheMapsEdgeAndZoomingOutComesBackFromIt) {
  // Zooms in first, since a view as wide as the map has no room to pan.
  Pinch(30, 300);
  Swipe({600, 0});
  EXPECT_NEAR(View().min.x, -kMapWidth / 2, 0.05);
  Pinch(300, 30);
  // At the left edge the closer view is centred near -3.56. Widened about that point it would
  // reach past the map, so it has to return to 0.
  EXPECT_NEAR(View().Center().x, 0, 0.05);
}

TEST_F(BattleCameraTest, AFlightGoesToItsPointAndEveryScreenShowsTheWholeWidth) {
  Camera_View::ViewIn({2, 1, 0}, 2, 0.6f);
  Wait(4);
  EXPECT_LT(glm::distance(View().Center(), Vec2(2, 1)), 0.1f);
  Camera_View::ViewOut(Vec3(0), 2);
  Wait(4);
  // One screen is narrower than 16:9 and the other wider.
  for (const Vec2 size : {Vec2(1024, 768), Vec2(2520, 1080)}) {
    Screen::SetSize(size);
    Wait(1);
    EXPECT_NEAR(View().Size().x, kMapWidth, 0.05);
  }
}

}  // namespace
}  // namespace tg
