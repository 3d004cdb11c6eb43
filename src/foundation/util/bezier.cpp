/*
 * Turns a few points into a denser list: along a Bézier curve, along the straight lines between
 * them, or along a spline through them. The spline first gets an extra control at each end from
 * `PathControlPointGenerator`, then is sampled by `Interp`, which needs at least four controls.
 */
#include "foundation/util/bezier.h"

namespace tg::Bezier {

std::vector<Vec3> GetBezier(std::span<const Vec3> listPoint, float jump) {
  if (listPoint.size() < 2) return {};
  if (!(jump > 0)) return {listPoint.begin(), listPoint.end()};
  const int n = listPoint.size() - 1;
  std::vector<Vec3> curve;
  curve.reserve(static_cast<size_t>(1 / jump) + 1);
  // A `jump` of 0.25 gives t = 0, 0.25, 0.5 and 0.75. Multiplying afresh keeps rounding errors
  // from adding up.
  for (int step = 0; step * jump < 1; ++step) {
    const float t = step * jump;
    // Horner's rule, which needs no powers.
    Vec2 point = listPoint[0];
    float power = 1;
    for (int i = 1; i <= n; ++i) {
      power *= t;
      point = point * (1 - t) + Vec2(listPoint[i]) * (Combination(n, i) * power);
    }
    curve.emplace_back(point, listPoint.back().z);
  }
  return curve;
}

std::vector<Vec3> GetSmoothPoints(std::span<const Vec3> points, float jump) {
  if (points.size() < 2) return {};
  std::vector<Vec3> smooth{points.front()};
  for (const Vec3 point : points.subspan(1)) {
    const Vec3 last = smooth.back();
    // A distance of 2.5 with a `jump` of 1 makes 3 equal steps, so two points go in between. For
    // two equal points, the loop adds nothing and the point is simply repeated.
    const int steps = jump > 0 ? std::ceil(glm::distance(last, point) / jump) : 1;
    for (int i = 1; i < steps; ++i) smooth.push_back(glm::mix(last, point, float(i) / steps));
    smooth.push_back(point);
  }
  return smooth;
}

std::vector<Vec3> GetListPositionCurve(std::span<const Vec3> points, float jump) {
  if (points.size() < 2 || !(jump > 0)) return {points.begin(), points.end()};
  const std::vector<Vec3> controls = PathControlPointGenerator(points);
  // Four points with a `jump` of 0.25 make 16 steps and so 17 points, both ends included.
  const int count = points.size() * static_cast<int>(1 / jump);
  std::vector<Vec3> curve{Interp(controls, 0)};
  for (int i = 1; i <= count; ++i) curve.push_back(Interp(controls, float(i) / count));
  return curve;
}

std::vector<Vec3> PathControlPointGenerator(std::span<const Vec3> points) {
  if (points.size() < 2) return {points.begin(), points.end()};
  const Vec3 first = points[0], second = points[1];
  const Vec3 last = points.back(), lastButOne = points[points.size() - 2];
  // On a closed path the extra controls are the neighbours across the seam, so that the curve runs
  // through it smoothly. On an open one, the second point is mirrored through the first, and
  // likewise at the end.
  const bool loop = glm::distance(first, last) < 1e-5f;
  std::vector<Vec3> controls{loop ? lastButOne : 2.f * first - second};
  controls.insert(controls.end(), points.begin(), points.end());
  controls.push_back(loop ? second : 2.f * last - lastButOne);
  return controls;
}

Vec3 Interp(std::span<const Vec3> controls, float t) {
  const int sections = controls.size() - 3;
  // With 5 controls there are 2 sections, and t = 0.75 lies halfway along the second. At t = 1 the
  // clamp keeps the last section, with `u` at 1.
  const int i = std::clamp(static_cast<int>(t * sections), 0, sections - 1);
  const float u = t * sections - i;
  const Vec3 a = controls[i], b = controls[i + 1], c = controls[i + 2], d = controls[i + 3];
  // Gives `b` at u = 0 and `c` at u = 1; `a` and `d` only shape the directions there.
  return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) +
                 (2.f * a - 5.f * b + 4.f * c - d) * (u * u) + (c - a) * u + 2.f * b);
}

float Combination(int a, int b) { return Factorial(a) / (Factorial(b) * Factorial(a - b)); }

// A float, since an int would overflow from 13 on.
float Factorial(int a) {
  float product = 1;
  for (int i = 2; i <= a; ++i) product *= i;
  return product;
}

}  // namespace tg::Bezier
