/*
 * Holds a number as keys in order of time, and finds its value between them. The constructor and
 * Wave store a slope with the keys, so that At has only to find the two keys around a time and
 * join them. Slopes are measured per whole clip, and count only where the later key is smooth.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <numbers>

namespace tg {
namespace {

constexpr int kKeysPerCycle = 8;
// Takes Ease::back about a tenth of the rise beyond its key, at roughly t = 0.58, before it
// settles.
constexpr float kOvershoot = 1.7f;

float Gradient(const Curve::Key& from, const Curve::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

/// Level at a turning point, and elsewhere gentle enough not to overshoot.
float SlopeBetween(float before, float after) {
  // The harmonic mean: gradients of 1 and 3 give 1.5. The test also keeps a sum of 0 out of the
  // division.
  return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::in:
      return t * t;
    case Ease::out:
      return 1 - left * left;
    case Ease::back:
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::jump:
      return 0;
    default:
      return t;
  }
}

}  // namespace

Curve::Curve(std::vector<Key> given, bool loops) : keys(std::move(given)) {
  const size_t count = keys.size();
  // The end keys keep a slope of 0, so a curve that doesn't loop starts and stops level.
  for (size_t i = 1; i + 1 < count; ++i) {
    keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
  }
  if (loops && count > 1 && keys.front().time == 0 && keys.back().time == 1) {
    keys.front().slope = keys.back().slope =
        SlopeBetween(Gradient(keys[count - 2], keys.back()), Gradient(keys[0], keys[1]));
  }
}

Curve Curve::Wave(float size, float delay, float centre, float cycles) {
  const float rate = 2 * std::numbers::pi_v<float> * cycles;
  const int steps = static_cast<int>(std::ceil(cycles * kKeysPerCycle));
  Curve wave;
  for (int i = 0; i <= steps; ++i) {
    const float time = static_cast<float>(i) / steps;
    // The delay counts in cycles but time in clips: a delay of 0.5 in a wave of 2 cycles is 0.25
    // of the clip.
    const float angle = rate * (time - delay / cycles);
    wave.keys.push_back(
        {time, centre + size * std::sin(angle), Ease::smooth, size * rate * std::cos(angle)});
  }
  return wave;
}

float Curve::At(float time) const {
  // Strictly later, so that at a key's exact time its own value holds, even after a jump.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key &from = next[-1], &to = *next;
  const float span = to.time - from.time, t = (time - from.time) / span;
  const float rise = to.value - from.value;
  if (to.ease != Ease::smooth) return from.value + rise * Eased(to.ease, t);
  const float left = 1 - t;
  // A cubic Hermite spline; the slopes are multiplied by the span because t runs from 0 to 1
  // within it.
  return from.value + rise * t * t * (3 - 2 * t) +
         span * t * left * (from.slope * left - to.slope * t);
}

}  // namespace tg
