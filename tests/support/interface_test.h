#pragma once

#include <string>

#include "platform/input/input.h"
#include "support/game_test.h"

namespace tg {

/// A scene with a world camera and a screen canvas, and fingers to touch them with. Points are in
/// interface units from the middle of the screen.
class InterfaceTest : public GameTest {
 protected:
  InterfaceTest();

  /// Makes an object on the canvas and runs a frame.
  Object& Add(const std::string& yaml);
  /// Where the middle of an object's rect is.
  static Vec2 Middle(const Object& object);

  static void Queue(Touch::Phase phase, Vec2 point, int finger = 0);
  // Each of these runs a frame or more.
  static void Press(Vec2 point, int finger = 0);
  static void Move(Vec2 point, int finger = 0);
  static void Release(Vec2 point, int finger = 0);
  static void Tap(Vec2 point);
  /// Presses and moves steadily, without letting go.
  static void Pull(Vec2 from, Vec2 to, int frames = 10);
  static void Hit(Key key);

  Object& canvas;
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1f; }

}  // namespace tg
