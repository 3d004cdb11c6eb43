#pragma once

#include <functional>

#include "foundation/time/date_time.h"

namespace tg {

/// The clock of the game's timers. It is set once, at start-up, from a web server if the settings
/// name one, and then runs on real time: changing the device's clock does not move it.
class TimeOnline {
 public:
  using OnLoaded = std::function<void(DateTime)>;

  /// Start-up hook, before the first scene. It blocks for at most the settings' time limit.
  static void Init();

  /// The local time now.
  static DateTime Value();
  static DateTime UTCValue();
  static DateTime ValueStart();
  static DateTime UTCValueStart();

  /// Asks the server and blocks. The device's clock answers when the server doesn't.
  static DateTime GetTime(DateTimeKind kind);
  /// The same without blocking. `onLoaded` is called on the main thread.
  static void GetTimeAsync(OnLoaded onLoaded, DateTimeKind kind);
  static void GetValueUTC(OnLoaded onLoaded);
};

}  // namespace tg
