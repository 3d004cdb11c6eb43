#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace tg {

/// A line of points with its lengths worked out. Copies share the points, so a thousand walkers on
/// one lane cost no more memory than one.
class Path {
 public:
  Path() : Path(std::vector<Vec3>()) {}
  Path(std::vector<Vec3> points);

  std::span<const Vec3> Points() const { return line->points; }
  float Length() const { return line->reached.empty() ? 0 : line->reached.back(); }

  /// The point at a distance along a path of two points or more. `segment` is where to start
  /// looking, and is left on the one that was found.
  Vec3 At(float distance, size_t& segment) const;

  /// Whether both are copies of one path.
  bool operator==(const Path&) const = default;

 private:
  struct Line {
    std::vector<Vec3> points;
    std::vector<float> reached;  ///< The distance from the start to each point.
  };

  std::shared_ptr<const Line> line;
};

/// A road: its centre line, then the lanes on alternate sides of it.
using Lanes = std::vector<Path>;

}  // namespace tg
