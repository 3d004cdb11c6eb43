#pragma once

#include "platform/base/math.h"

namespace tg::Quaternion2D {

/// The turn from one direction to another, in degrees anticlockwise; 0 if either has no length.
inline float FromToRotation(Vec2 fromDirection, Vec2 toDirection) {
  if (glm::length(fromDirection) * glm::length(toDirection) < 1e-15f) return 0;
  const float cross = fromDirection.x * toDirection.y - fromDirection.y * toDirection.x;
  const float degrees =
      glm::degrees(std::atan2(std::abs(cross), glm::dot(fromDirection, toDirection)));
  return cross < 0 ? -degrees : degrees;
}

}  // namespace tg::Quaternion2D
