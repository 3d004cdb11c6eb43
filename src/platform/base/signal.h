#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/handle.h"

namespace tg {

/// Names one listener of a signal, to remove it by.
enum class ListenerId : int {};

/// A list of listeners, called in the order they were added. A listener is called whether or not
/// its owner's object is active, and never after its owner is destroyed. One that is added during a
/// call is first called by the next.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(const Tracked* owner, Listener listener) {
    const ListenerId id = AddForever(std::move(listener));
    entries.back()->owner = owner;
    entries.back()->owned = true;
    return id;
  }

  template <class Owner, class Base>
  ListenerId Add(Owner* owner, void (Base::*method)(Args...)) {
    return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// For a listener that lives as long as the signal does.
  ListenerId AddForever(Listener listener) {
    Sweep();
    entries.push_back(std::make_unique<Entry>(std::move(listener), ListenerId{++lastId}));
    return entries.back()->id;
  }

  void Remove(ListenerId id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }
  void Remove(const Tracked* owner) {
    RemoveIf([owner](const Entry& entry) { return entry.owned && entry.owner == owner; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  void operator()(Args... args) {
    ++depth;
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
      if (entries[i]->IsLive()) entries[i]->listener(args...);
    }
    --depth;
  }

 private:
  struct Entry {
    Entry(Listener listener, ListenerId id) : listener(std::move(listener)), id(id) {}
    bool IsLive() const { return !removed && (!owned || owner); }

    Listener listener;
    ListenerId id;
    Handle<const Tracked> owner;
    bool owned = false, removed = false;
  };

  void RemoveIf(auto matches) {
    for (auto& entry : entries) entry->removed |= matches(*entry);
    Sweep();
  }

  void Sweep() {
    if (depth == 0) std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
  }

  // Boxed, so that a listener stays where it is while it adds another.
  std::vector<std::unique_ptr<Entry>> entries;
  int lastId = 0;
  int depth = 0;
};

}  // namespace tg
