#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/base/math.h"

namespace tg {

class GlPainter;
struct Sprite;

/// How often frames are shown.
struct FrameRate {
  int target = 60;
  bool verticalSync = true;
};

/// The window that the game is drawn in and played through.
class Window {
 public:
  enum class Kind { real, offscreen };

  /// Fails with one clear line if there is no display.
  Window(const std::string& title, Kind kind);
  Window(const Window&) = delete;
  ~Window();

  void SetIcon(const Sprite& sprite);

  /// Runs frames at the run's `FrameRate` until the player closes the window. It idles between
  /// them, and rests while it is minimised. The log tells how long after `launched` the first frame
  /// was shown.
  void Run(std::chrono::steady_clock::time_point launched);

  /// Draws the scene to the end, and returns the number of draw calls.
  int Draw();
  GlPainter& GetPainter() { return *painter; }

 private:
  struct Native;

  /// Says whether to go on.
  bool PumpEvents();

  std::unique_ptr<Native> native;
  std::unique_ptr<GlPainter> painter;
};

}  // namespace tg
