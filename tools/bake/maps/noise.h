#pragma once

#include <vector>

#include "platform/base/math.h"

namespace tg {

/// Smooth, cloudy noise from about -1 to 1, with features about one unit across. It is looked up in
/// a table that repeats, since a ground picture asks for some twenty million samples.
class Noise {
 public:
  explicit Noise(int seed);

  float operator()(Vec2 point) const {
    const Vec2 at = point * float(kSamplesPerUnit) + float(kSide * 64);
    const glm::ivec2 whole(at);
    const Vec2 t = at - Vec2(whole);
    return glm::mix(glm::mix(At(whole.x, whole.y), At(whole.x + 1, whole.y), t.x),
                    glm::mix(At(whole.x, whole.y + 1), At(whole.x + 1, whole.y + 1), t.x), t.y);
  }

 private:
  static constexpr int kSide = 256, kSamplesPerUnit = 16;

  float At(int x, int y) const { return table[(y & (kSide - 1)) * kSide + (x & (kSide - 1))]; }

  std::vector<float> table;
};

/// The stone that a point lies on, in an endless pavement of irregular stones about a unit across.
struct Stone {
  explicit Stone(Vec2 point);

  float toEdge = 0;
  float tone = 0;  ///< From 0 to 1, and the same all over the stone.
  Vec2 fromMiddle{0};
};

}  // namespace tg
