#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace tg {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  /// From `low` up to but not including `high`; `low` when there is nothing between them.
  int Int(int low, int high);
  float Float(float low = 0, float high = 1);
  Vec2 InCircle(float radius = 1);
  Vec3 InBall(float radius = 1);

 private:
  uint64_t Next();

  uint64_t state;
};

/// The stream that the rules draw from.
RandomStream& Random();

/// The stream for what only changes the picture, so that a new effect never changes a battle.
RandomStream& CosmeticRandom();

void SeedRandom(uint64_t seed);

}  // namespace tg
