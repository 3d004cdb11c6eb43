#pragma once

#include <functional>

#include "foundation/time/time_span.h"
#include "platform/scene/component.h"

namespace tg {

/// Counts a span down in whole seconds of game time.
class CountDown : public Component {
 public:
  /// Replaces the countdown that is running, whose `end` is then never called.
  void Action(TimeSpan time, std::function<void(TimeSpan)> onCount, std::function<void()> end) {
    Restart(IEAction(time, std::move(onCount), std::move(end)));
  }

 private:
  static Routine IEAction(TimeSpan time, std::function<void(TimeSpan)> onCount,
                          std::function<void()> end);
};

}  // namespace tg
