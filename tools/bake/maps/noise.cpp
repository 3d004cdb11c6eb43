/*
 * Computes the repeatable randomness behind the ground: a table of cloudy noise and the irregular
 * stones of a pavement. Both rest on Hash, which keeps no state, so equal arguments give equal
 * pictures.
 */
#include "bake/maps/noise.h"

#include <cstdint>
#include <numbers>

namespace tg {
namespace {

/// From 0 to 1, and always the same for the same arguments.
float Hash(glm::ivec2 cell, uint32_t salt) {
  uint32_t bits =
      uint32_t(cell.x) * 0x9e3779b1u ^ uint32_t(cell.y) * 0x85ebca77u ^ salt * 0xc2b2ae3du;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  bits = (bits ^ bits >> 12) * 0x297a2d39u;
  return float(bits >> 8) / (1 << 24);
}

// Blends the slopes of the cell's four corners. Corners wrap at `period`, so opposite edges join.
// The point must not be negative, because the cast to whole cells rounds towards zero.
float GradientNoise(Vec2 point, int period, uint32_t salt) {
  const glm::ivec2 cell(point);
  const Vec2 within = point - Vec2(cell), t = glm::smoothstep(0.f, 1.f, within);
  const auto slope = [&](int x, int y) {
    const float angle =
        Hash((cell + glm::ivec2(x, y)) % period, salt) * 2 * std::numbers::pi_v<float>;
    return glm::dot(Vec2(std::cos(angle), std::sin(angle)), within - Vec2(x, y));
  };
  return glm::mix(glm::mix(slope(0, 0), slope(1, 0), t.x), glm::mix(slope(0, 1), slope(1, 1), t.x),
                  t.y);
}

}  // namespace

Noise::Noise(int seed) : table(kSide * kSide) {
  constexpr int kPeriod = kSide / kSamplesPerUnit;
  for (int i = 0; i < kSide * kSide; ++i) {
    const Vec2 point = Vec2(i % kSide, i / kSide) / float(kSamplesPerUnit);
    // The finer layer doubles both frequency and period, so both layers repeat after 256 / 16 = 16
    // units, as the table does.
    table[i] = 1.6f * GradientNoise(point, kPeriod, 2 * seed) +
               0.65f * GradientNoise(point * 2.f + 0.37f, kPeriod * 2, 2 * seed + 1);
  }
}

Stone::Stone(Vec2 point) {
  const glm::ivec2 home = glm::floor(point);
  float nearest = 9, second = 9;
  for (int i = 0; i < 9; ++i) {
    const glm::ivec2 cell = home + glm::ivec2(i % 3 - 1, i / 3 - 1);
    const Vec2 offset = point - (Vec2(cell) + 0.15f + 0.7f * Vec2(Hash(cell, 1), Hash(cell, 2)));
    const float distance = glm::length(offset);
    // Must precede the update of `nearest`. With nearest 0.5 and second 0.8, a distance of 0.3
    // makes second 0.5, and one of 0.6 makes it 0.6.
    second = std::min(second, std::max(distance, nearest));
    if (distance >= nearest) continue;
    nearest = distance;
    tone = Hash(cell, 3);
    fromMiddle = offset;
  }
  // Zero where two middles are equally near, which is the border between stones.
  toEdge = (second - nearest) / 2;
}

}  // namespace tg
