#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/base/per_run.h"

namespace tg {

enum class Key { back, enter, backspace };

struct Touch {
  enum class Phase { down, move, up };

  int id;
  Vec2 position;  ///< In pixels from the lower left corner of the screen.
  Phase phase = Phase::move;
};

/// The player's fingers, keys and wheel. A window or a test queues what happens, and each frame
/// sees what was queued before it. A mouse is one finger.
class Input {
 public:
  static void Queue(const Touch& touch) { Get().next.changes.push_back(touch); }
  static void QueueKey(Key key) { Get().next.keys.push_back(key); }
  static void QueueText(std::string_view text) { Get().next.text += text; }
  /// Notches away from the player.
  static void QueueWheel(float notches) { Get().next.wheel += notches; }
  static void BeginFrame();

  /// Where the first finger is, or last was.
  static Vec2 Position() { return Get().position; }
  /// Whether a first finger came down in this frame, any is down now, or the last went up in it.
  static bool IsDown() { return Get().down; }
  static bool IsHeld() { return !Get().touches.empty(); }
  static bool IsUp() { return Get().up; }
  static std::span<const Touch> Touches() { return Get().touches; }

  /// This frame's presses, moves and releases, in order.
  static std::span<const Touch> Changes() { return Get().now.changes; }
  /// Says whether the key was pressed in this frame; it then counts as dealt with.
  static bool TakeKey(Key key) { return std::erase(Get().now.keys, key) > 0; }
  static int Presses(Key key) { return std::ranges::count(Get().now.keys, key); }
  static bool IsPressed(Key key) { return Presses(key) > 0; }
  /// What the player is typing into. Meanwhile the back key counts as enter, and so closes nothing
  /// else.
  static const Tracked* Typist() { return Get().typist; }
  static void SetTypist(const Tracked* typist) { Get().typist = typist; }
  static const std::string& Typed() { return Get().now.text; }
  static float Wheel() { return Get().now.wheel; }
  /// The wheel as a pinch: the factor by which two fingers would have spread.
  static float WheelPinch() { return std::pow(1.15f, Wheel()); }

 private:
  struct Batch {
    std::vector<Touch> changes;
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
  };

  static Input& Get() { return PerRun<Input>(); }

  void Apply(const Touch& change);

  Batch now, next;
  std::vector<Touch> touches;
  Handle<const Tracked> typist;
  Vec2 position{0};
  bool down = false, up = false;
};

}  // namespace tg
