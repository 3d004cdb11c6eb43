/*
 * Builds the curves and areas that map layouts are made of, and measures distances to them.
 * SmoothCurve samples a spline through the control points and then spaces the samples evenly.
 * MapShape::Through uses it for bands, outlines and ovals. A width of zero marks a closed outline,
 * whose first point is repeated at its end, and Distance relies on both facts.
 */
#include "battle/map/map_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tg {
namespace {

/// A centripetal Catmull-Rom span from p[1] to p[2], which neither loops nor overshoots.
Vec2 SpanPoint(const std::array<Vec2, 4>& p, float t) {
  const auto knot = [&](int i) {
    // Knots are square roots of distances, as the centripetal form asks. The floor of 1e-4 keeps
    // them at 0.01 or more, so control points that coincide don't cause a division by zero.
    return std::sqrt(std::max(glm::distance(p[i], p[i + 1]), 1e-4f));
  };
  const float a = knot(0), b = knot(1), c = knot(2);
  const Vec2 chord = p[2] - p[1];
  // The two tangents are scaled to this span, so t runs from 0 to 1 and the cubic below gives p[1]
  // at 0 and p[2] at 1.
  const Vec2 leaving = chord + b * ((p[1] - p[0]) / a - (p[2] - p[0]) / (a + b));
  const Vec2 arriving = chord + b * ((p[3] - p[2]) / c - (p[3] - p[1]) / (b + c));
  return p[1] + t * (leaving + t * (3.f * chord - 2.f * leaving - arriving +
                                    t * (leaving + arriving - 2.f * chord)));
}

std::vector<Vec2> Resample(const std::vector<Vec2>& line, float spacing) {
  std::vector<float> along = {0};
  for (size_t i = 1; i < line.size(); ++i) {
    along.push_back(along.back() + glm::distance(line[i - 1], line[i]));
  }
  // The spacing is adjusted to fit a whole number of steps: a length of 1 at 0.3 gives 3 steps, so
  // 4 points 0.333 apart. A line of no length gives one step and two equal points.
  const int steps = std::max(1, int(std::round(along.back() / spacing)));
  std::vector<Vec2> points = {line.front()};
  for (size_t i = 1; std::ssize(points) < steps;) {
    // `wanted` only grows, so `i` never has to go back. It stops at the first sample that reaches
    // `wanted`, with the one before still short of it, so the divisor below is above zero.
    const float wanted = along.back() * float(points.size()) / float(steps);
    while (along[i] < wanted) ++i;
    points.push_back(
        glm::mix(line[i - 1], line[i], (wanted - along[i - 1]) / (along[i] - along[i - 1])));
  }
  points.push_back(line.back());
  return points;
}

}  // namespace

std::vector<Vec2> SmoothCurve(std::span<const Vec2> controls, bool closed, float spacing) {
  constexpr int kStepsPerSpan = 16;
  const int count = int(controls.size());
  if (count < 2) return {controls.begin(), controls.end()};

  // A span needs a neighbour on either side. A closed curve wraps around; an open one mirrors its
  // second point past the end, so controls at 0 and 3 get an extra one at -3.
  const auto control = [&](int i) {
    if (closed) return controls[(i + count) % count];
    if (i < 0) return 2.f * controls[0] - controls[1];
    return i < count ? controls[i] : 2.f * controls[count - 1] - controls[count - 2];
  };
  const int spans = closed ? count : count - 1;
  std::vector<Vec2> line;
  for (int i = 0; i < spans; ++i) {
    const std::array span = {control(i - 1), control(i), control(i + 1), control(i + 2)};
    for (int step = 0; step < kStepsPerSpan; ++step) {
      line.push_back(SpanPoint(span, float(step) / kStepsPerSpan));
    }
  }
  // For a closed curve this is the first control again, which closes the ring.
  line.push_back(control(spans));
  return Resample(line, spacing);
}

Vec2 HeadingAt(std::span<const Vec2> line, size_t index) {
  return Normalized(line[std::min(index + 1, line.size() - 1)] - line[index > 0 ? index - 1 : 0]);
}

MapShape MapShape::Through(std::span<const Vec2> controls, float width) {
  if (controls.size() > 1) return {SmoothCurve(controls, width == 0, kSpacing), width};

  constexpr float kDiagonal = 0.7071f;
  std::vector<Vec2> ring = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                            {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};
  for (Vec2& point : ring) point = controls[0] + point * Vec2(1, kSquash) * (width / 2);
  // The width goes into the ring's size and is left at zero in the result, so the oval is an
  // outline. A width of 2 reaches 1 to each side and 0.7 up and down. Below a width of 1.8 the
  // spacing shrinks to keep it round.
  return {SmoothCurve(ring, true, std::min(kSpacing, width / 6))};
}

float MapShape::Distance(Vec2 point) const {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1], b = points[i], edge = b - a, offset = point - a;
    const float t = glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-9f);
    const Vec2 gap = offset - edge * std::clamp(t, 0.f, 1.f);
    nearest = std::min(nearest, glm::dot(gap, gap));
    // Counts the edges crossed by a ray towards greater x; an odd count means inside. The first
    // test also ensures that edge.y isn't zero in the division.
    if ((a.y > point.y) != (b.y > point.y) && offset.x < edge.x * offset.y / edge.y) {
      inside = !inside;
    }
  }
  const float distance = std::sqrt(nearest);
  // A band is measured from its centre line: at a width of 1.3, a point 0.5 away gives -0.15.
  if (!IsClosed()) return distance - width / 2;
  return inside ? -distance : distance;
}

Box MapShape::Bounds() const {
  Box box{points.front(), points.front()};
  for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  return {box.min - width / 2, box.max + width / 2};
}

}  // namespace tg
