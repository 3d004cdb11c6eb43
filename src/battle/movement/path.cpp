/*
 * Measures a line of points once, then turns a distance along it into a position, while the caller
 * keeps the segment index between lookups.
 */
#include "battle/movement/path.h"

namespace tg {

Path::Path(std::vector<Vec3> points) {
  std::vector<float> reached(points.size());
  for (size_t i = 1; i < points.size(); ++i) {
    reached[i] = reached[i - 1] + glm::distance(points[i - 1], points[i]);
  }
  line = std::make_shared<const Line>(std::move(points), std::move(reached));
}

Vec3 Path::At(float distance, size_t& segment) const {
  const auto& [points, reached] = *line;
  // The search below only runs forward, so a distance behind the given segment, or an index beyond
  // this path's end, starts it over at 0.
  if (segment + 1 >= points.size() || distance < reached[segment]) segment = 0;
  while (segment + 2 < points.size() && distance > reached[segment + 1]) ++segment;
  const float length = reached[segment + 1] - reached[segment];
  // Two equal points give a length of 0, which must not reach the division. A distance past the
  // end gives the last point.
  if (length == 0 || distance >= reached[segment + 1]) return points[segment + 1];
  const Vec3 from = points[segment];
  return from + (points[segment + 1] - from) * ((distance - reached[segment]) / length);
}

}  // namespace tg
