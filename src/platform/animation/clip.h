#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/assets/fields.h"

namespace tg {

/// What a clip can key. Those up to `drop` make a bone's pose.
enum class Property {
  x,
  y,
  turn,
  scaleX,
  scaleY,
  alpha,
  drop,
  show,
  red,
  green,
  blue,
  brightness,
  active,
  sprite,
};

/// The keys of one property of one bone or object.
struct Channel {
  std::string target;  ///< Empty for the whole figure, or the animator's own object.
  Property property{};
  Curve curve;
  std::vector<std::string> names;  ///< For `show` and `sprite`, whose curve counts into these.
  const Node* source = nullptr;
  int index = 0;  ///< Where the rig or animator keeps what it drives.
};

/// A named piece of keyframed motion, as rigs and animators share it. See docs/rigs.md.
struct Clip {
  struct Event {
    float time = 0;  ///< From 0 to 1.
    const Node* source = nullptr;
  };

  /// Reads the keys, and every field that the caller has not taken yet. `find` gives the clip that
  /// this one says it is `like`, or null.
  void Read(Fields& fields, const std::function<const Clip*(std::string_view)>& find);

  std::string name;
  float length = 0;  ///< In seconds.
  bool loop = false;
  std::vector<Channel> channels;
  std::vector<Event> events;  ///< In order of time.
};

/// The names that fields ask of a component which may not have read its own fields yet.
class NameChecks {
 public:
  /// Calls `check` for the name at once if the component is ready, or else when it is.
  void Ask(const Value& name, const auto& check) { ready ? check(name) : waiting.push_back(name); }
  void Ready(const auto& check) {
    ready = true;
    for (const Value& name : std::exchange(waiting, {})) check(name);
  }

 private:
  std::vector<Value> waiting;
  bool ready = false;
};

}  // namespace tg
