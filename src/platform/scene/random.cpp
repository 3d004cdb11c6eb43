/*
 * Turns one 64-bit state into repeatable integers, floats and points, each draw going through the
 * same mixing step. A run keeps two such states, so drawing from one leaves the other where it
 * was, and seeding resets both.
 */
#include "platform/scene/random.h"

#include "platform/base/per_run.h"

namespace tg {
namespace {

struct Streams {
  RandomStream rules{1}, cosmetic{~uint64_t{1}};
};

}  // namespace

// The SplitMix64 generator.
uint64_t RandomStream::Next() {
  uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomStream::Int(int low, int high) {
  if (high <= low) return low;
  return static_cast<int>(low + static_cast<int64_t>(Next() % (int64_t{high} - low)));
}

float RandomStream::Float(float low, float high) {
  // 24 bits fit a float exactly, so the fraction tops out at 16777215 / 16777216, short of 1.
  return low + (high - low) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

Vec2 RandomStream::InCircle(float radius) {
  while (true) {
    // Braces fix the order of the draws, x before y.
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point * radius;
  }
}

Vec3 RandomStream::InBall(float radius) {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point * radius;
  }
}

RandomStream& Random() { return PerRun<Streams>().rules; }

RandomStream& CosmeticRandom() { return PerRun<Streams>().cosmetic; }

void SeedRandom(uint64_t seed) { PerRun<Streams>() = {RandomStream(seed), RandomStream(~seed)}; }

}  // namespace tg
