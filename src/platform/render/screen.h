#pragma once

#include "platform/base/math.h"
#include "platform/base/per_run.h"

namespace tg {

/// The surface that the game is shown on, in pixels from its lower left corner.
class Screen {
 public:
  static Vec2 Size() { return PerRun<Screen>().size; }
  static float Aspect() { return Size().x / Size().y; }
  static void SetSize(Vec2 pixels) { PerRun<Screen>().size = glm::max(pixels, Vec2(1)); }

 private:
  Vec2 size{1280, 720};
};

}  // namespace tg
