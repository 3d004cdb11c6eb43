#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace tg {

/// Something that handles can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 private:
  template <class>
  friend class Handle;

  /// A slot's number goes up when its occupant dies. Slot 0 is never taken: empty handles use it.
  static inline std::vector<uint32_t> generations{0};
  static inline std::vector<uint32_t> freeSlots;

  uint32_t slot;
};

[[noreturn]] void FailOnEmptyHandle();

/// A pointer that reads as null once its target is destroyed. T may also be an interface that an
/// object or component implements.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target) {
    if (!target) return;
    if constexpr (std::derived_from<T, Tracked>) {
      slot = static_cast<const Tracked*>(target)->slot;
    } else {
      slot = dynamic_cast<const Tracked&>(*target).slot;
    }
    generation = Tracked::generations[slot];
  }
  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return Tracked::generations[slot] == generation ? target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* live = Get();
    if (!live) FailOnEmptyHandle();
    return live;
  }

 private:
  T* target = nullptr;
  uint32_t slot = 0, generation = 0;
};

}  // namespace tg
