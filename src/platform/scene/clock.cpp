/*
 * Moves both clocks on by a frame; at scale 0.5, a 0.3-second frame advances game time by 0.05.
 */
#include "platform/scene/clock.h"

#include <algorithm>

namespace tg {

void Clock::Advance(double realSeconds) {
  Clock& clock = Get();
  clock.realStep = std::min(static_cast<float>(realSeconds), kLongestStep);
  clock.step = clock.realStep * clock.scale;
  clock.realNow += realSeconds;
  clock.now += clock.step;
  ++clock.frame;
}

}  // namespace tg
