/*
 * Keeps one signal per event id for the run, and empties them all whenever a scene unloads.
 */
#include "foundation/events/event_dispatcher.h"

#include <map>

#include "platform/scene/scene.h"

namespace tg {
namespace {

struct Listeners : std::map<EventID, Signal<const EventArgument&>> {};

}  // namespace

void EventDispatcher::Init() {
  Scene::Unloaded().AddForever([] {
    for (auto& [id, listeners] : PerRun<Listeners>()) listeners.Clear();
  });
}

ListenerId EventDispatcher::AddEvent(EventID id, const Tracked* owner, Listener listener) {
  return PerRun<Listeners>()[id].Add(owner, std::move(listener));
}

void EventDispatcher::RemoveEvent(EventID id, ListenerId listener) {
  PerRun<Listeners>()[id].Remove(listener);
}

void EventDispatcher::PostEvent(EventID id, const EventArgument& argument) {
  // The argument must hold the very type that a typed listener names, or its any_cast throws
  // std::bad_any_cast.
  PerRun<Listeners>()[id](argument);
}

}  // namespace tg
