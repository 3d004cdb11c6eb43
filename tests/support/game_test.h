#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/component.h"

namespace tg {

/// A fresh run of the game in an empty scene, without a window, on a clock of 50 frames a second.
/// An error in the log fails the test, unless the test takes it with `TakeLog`.
class GameTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 0.02;

  GameTest();
  ~GameTest() override;

  /// Makes an object from a template that is written out in the test.
  static Object& Spawn(const std::string& yaml, Object* parent = nullptr);

  static void Step(int frames = 1);
  static void Wait(double seconds);
  /// Runs frames until `holds`, for at most so long, and says whether it came to that.
  static bool WaitUntil(const std::function<bool()>& holds, double seconds = 60);

  /// The message of the `Error` that `action` ends in; empty if it ends well.
  static std::string ErrorOf(const std::function<void()>& action);

  /// The lines logged since the last call.
  std::vector<std::string> TakeLog();

 private:
  std::vector<std::string> log, errors;
};

}  // namespace tg
