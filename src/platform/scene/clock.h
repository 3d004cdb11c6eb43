#pragma once

#include <cstdint>

#include "platform/base/per_run.h"

namespace tg {

/// Which of the two clocks something runs on.
enum class Time { game, real };

/// The two clocks, in seconds since the run began. Game time runs at the time scale; real time does
/// not. Both stand still within a frame.
class Clock {
 public:
  /// However long a frame took, the game moves on by at most this much.
  static constexpr float kLongestStep = 0.1f;

  static float Step(Time time = Time::game) { return time == Time::game ? Get().step : RealStep(); }
  static float RealStep() { return Get().realStep; }
  static double Now(Time time = Time::game) { return time == Time::game ? Get().now : RealNow(); }
  static double RealNow() { return Get().realNow; }
  static int64_t Frame() { return Get().frame; }

  static float Scale() { return Get().scale; }
  static void SetScale(float scale) { Get().scale = scale; }

  /// Begins a frame that comes `realSeconds` after the last.
  static void Advance(double realSeconds);

 private:
  static Clock& Get() { return PerRun<Clock>(); }

  float step = 0, realStep = 0, scale = 1;
  double now = 0, realNow = 0;
  int64_t frame = 0;
};

}  // namespace tg
