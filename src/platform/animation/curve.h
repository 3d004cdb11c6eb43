#pragma once

#include <vector>

#include "platform/assets/value.h"

namespace tg {

/// How a curve arrives at a key.
enum class Ease { smooth, linear, in, out, back, jump };

/// A number that changes over a clip. Its times run from 0 to 1, whatever the clip's length.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0;
    Ease ease = Ease::smooth;
    float slope = 0;
  };

  Curve() = default;
  /// Smooth keys are joined by a spline that never overshoots them; if it `loops`, also across the
  /// seam.
  Curve(std::vector<Key> keys, bool loops);

  /// A sine about `centre` that rises through it at `delay`, a fraction of one cycle.
  static Curve Wave(float size, float delay, float centre, float cycles);

  float At(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace tg
