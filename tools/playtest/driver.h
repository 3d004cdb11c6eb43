#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace tg {

class Window;

/// What every command can be told.
struct Options {
  uint64_t seed = 1;
  std::filesystem::path save;  ///< A temporary folder when empty.
  std::string size = "1280x720";
  std::vector<std::string> settings;  ///< Each as NAME=VALUE.
  /// Prints "earned ..." (`Earned`) on the standard output after each frame whose commit changed
  /// it.
  bool trail = false;
};

/// What the frames cost while every one of them was drawn.
struct FrameTimes {
  /// A frame that takes longer is seen to stall at 50 frames a second.
  static constexpr double kStallMilliseconds = 20;

  struct Stall {
    double milliseconds;
    std::string during;
    size_t glyphs = 0;  ///< Drawn in that frame on their first showing.
  };

  std::vector<double> milliseconds;  ///< Of each whole frame: its logic, drawing and finish.
  std::vector<Stall> stalls;
  int mostDrawCalls = 0;
  size_t glyphsOnShowing = 0;  ///< Drawn by the frame that first showed them.
  std::string during;          ///< What a stall is put down to.
};

/// Runs the real game without a window, on a clock of 50 frames a second, and plays it as a player
/// does: by touches and keys.
class Driver {
 public:
  static constexpr double kFrameSeconds = 0.02;

  /// Starts at the title screen.
  explicit Driver(Options options);
  Driver(const Driver&) = delete;
  ~Driver();

  /// Quits the game and starts it again on the same save.
  void Restart();
  void Resize(const std::string& size);

  void Step(int frames = 1);
  void Wait(double seconds);
  /// Runs frames until `holds`, for at most so long, and says whether it came to that.
  bool WaitUntil(const std::function<bool()>& holds, double seconds);

  /// The first object that is active in the scene at such a path: names, each somewhere below the
  /// last.
  static Object* Find(std::string_view path);
  /// Where the middle of an object is on the screen.
  static Vec2 PointOf(const Object& object);
  /// Where a point of the battlefield or the menu's world is on the screen.
  static Vec2 PointOf(Vec2 world);
  /// Whether a finger on the middle of the object would land on it.
  static bool CanTap(const Object& object);

  void Tap(Vec2 point);
  /// Fails unless it can be tapped.
  void Tap(const Object& object);
  void Drag(Vec2 from, Vec2 to);
  /// Two fingers about a point, whose gap grows by `factor`.
  void Pinch(Vec2 centre, float factor);
  void Press(Key key);

  void Screenshot(const std::filesystem::path& file);
  /// Draws the frame for timing, and returns the number of draw calls.
  int Draw();
  /// From now on every frame is drawn, and timed from its start to the end of its drawing.
  void DrawEveryFrame();
  /// Null unless every frame is drawn.
  FrameTimes* Timing() { return timing ? &*timing : nullptr; }

  int Frames() const { return frames; }
  /// How many errors the game has logged.
  int Errors() const;

 private:
  void Start();
  void Stop();
  Window& Offscreen();

  Options options;
  std::filesystem::path temporary;
  std::unique_ptr<Window> window;
  std::optional<FrameTimes> timing;
  int frames = 0, earlierErrors = 0;
  std::string lastTrail;
};

}  // namespace tg
