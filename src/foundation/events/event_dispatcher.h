#pragma once

#include <any>
#include <functional>
#include <utility>

#include "foundation/events/event_id.h"
#include "platform/base/signal.h"

namespace tg {

/// What an event carries, if anything; `EventID` says which type for each.
using EventArgument = std::any;

/// The channel by which a change of progress or of the battle reaches the screens that show it.
/// Listeners are called at once, in the order they were added, and none outlives its scene.
class EventDispatcher {
 public:
  using Listener = std::function<void(const EventArgument&)>;

  /// Start-up hook.
  static void Init();

  static ListenerId AddEvent(EventID id, const Tracked* owner, Listener listener);

  /// For a listener that does not care what the event carries.
  static ListenerId AddEvent(EventID id, const Tracked* owner, std::function<void()> listener) {
    return AddEvent(id, owner, [call = std::move(listener)](const EventArgument&) { call(); });
  }

  /// For a listener that takes what the event carries, as in `AddEvent<int>(GoldChanged, ...)`.
  template <class T>
  static ListenerId AddEvent(EventID id, const Tracked* owner, auto listener) {
    return AddEvent(id, owner, [listener](const EventArgument& argument) {
      listener(std::any_cast<const T&>(argument));
    });
  }

  static void RemoveEvent(EventID id, ListenerId listener);
  static void PostEvent(EventID id, const EventArgument& argument = {});
};

}  // namespace tg
