#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace tg {

/// Evenly spaced points on a smooth curve through `controls`. An open curve keeps both its ends.
std::vector<Vec2> SmoothCurve(std::span<const Vec2> controls, bool closed, float spacing);

/// The direction in which an open line runs at one of its points.
Vec2 HeadingAt(std::span<const Vec2> line, size_t index);

inline Vec2 LeftOf(Vec2 heading) { return {-heading.y, heading.x}; }

/// An area of a map: a band of some width along a line, or the inside of a closed outline.
struct MapShape {
  /// How round things are flattened by the view from above and in front.
  static constexpr float kSquash = 0.7f;
  static constexpr float kSpacing = 0.3f;

  /// Without a width, an outline through the points. With one, a band along them, or an oval that
  /// wide around a single point.
  static MapShape Through(std::span<const Vec2> controls, float width);

  /// How far `point` lies outside the edge; negative inside.
  float Distance(Vec2 point) const;
  Box Bounds() const;
  bool IsClosed() const { return width == 0; }

  std::vector<Vec2> points;
  float width = 0;
};

}  // namespace tg
