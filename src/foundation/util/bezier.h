#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

/// Curves as lists of points. `jump` is the step; one of 0 or less gives the points as they are.
namespace tg::Bezier {

/// The Bézier curve with these control points, from its start to one step short of its end, at the
/// depth of the last point.
std::vector<Vec3> GetBezier(std::span<const Vec3> listPoint, float jump);

/// The same line with no step longer than `jump`.
std::vector<Vec3> GetSmoothPoints(std::span<const Vec3> points, float jump);

/// A Catmull-Rom spline through all the points.
std::vector<Vec3> GetListPositionCurve(std::span<const Vec3> points, float jump);

/// The points with one more at each end, which give the spline its end directions.
std::vector<Vec3> PathControlPointGenerator(std::span<const Vec3> points);

/// The spline's point at `t`, from 0 to 1.
Vec3 Interp(std::span<const Vec3> controls, float t);

float Combination(int a, int b);
float Factorial(int a);

}  // namespace tg::Bezier
