#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace tg {

/// The point of `outline` that is nearest to `other`, and the gap between them.
struct Approach {
  Vec2 point;
  float gap;
};

Approach NearestApproach(const Outline& outline, const Outline& other);

/// How far along the line from `from` to `to`, from 0 to 1, it first enters the outline.
std::optional<float> FirstEntry(const Outline& outline, Vec2 from, Vec2 to);

}  // namespace tg
