/*
 * Runs the countdown as a routine: 2 seconds report 2, 1 and 0, and then `end` is called.
 */
#include "foundation/ui/count_down.h"

namespace tg {

Routine CountDown::IEAction(TimeSpan time, std::function<void(TimeSpan)> onCount,
                            std::function<void()> end) {
  if (onCount) onCount(time);
  // A span of zero or less is reported once and ends without waiting.
  while (time > TimeSpan()) {
    co_await Seconds(1);
    time -= std::chrono::seconds(1);
    if (onCount) onCount(time);
  }
  if (end) end();
}

}  // namespace tg
