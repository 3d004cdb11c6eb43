#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace tg {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromRgb(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

inline Color Mix(Color from, Color to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

/// An upright rectangle.
struct Box {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Box& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool operator==(const Box&) const = default;
};

/// A placement in the plane: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  /// Scales, then turns anticlockwise by `degrees`, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
  }
  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  /// A placement that is squashed flat has no inverse, and sends every point to the origin.
  Affine Inverse() const {
    const float det = x.x * y.y - x.y * y.x;
    if (det == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / det, Vec2(-y.x, x.x) / det};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

/// Steps from `from` toward `to` by at most `step`, and lands on it exactly.
inline float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// The direction of `v`, or zero when it is too short to have one.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

inline float PlaneDistance(Vec3 a, Vec3 b) { return glm::distance(Vec2(a), Vec2(b)); }

}  // namespace tg
