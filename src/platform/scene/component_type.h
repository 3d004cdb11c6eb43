#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <string_view>

#include "platform/base/enum_names.h"
#include "platform/scene/slab.h"

namespace tg {

class Component;

/// The per-frame callbacks, in the order they run.
enum Phase { kFramePhase, kAnimatePhase, kLatePhase, kPhaseCount };

inline constexpr size_t kMostComponentTypes = 1024;

/// What the scene knows of one component class.
struct ComponentType {
  std::string_view name;
  size_t index;
  size_t bytes;  ///< Of an instance.
  std::array<bool, kPhaseCount> runsIn;
  std::unique_ptr<Component> (*make)();
  /// Fetches from memory what a call of the instance will read elsewhere, so that the frame's loop
  /// can ask for it a few calls ahead. Null for a class without `FetchAhead() const`.
  void (*fetchAhead)(const Component&);
};

namespace detail {

size_t NextComponentTypeIndex();
void RegisterComponentType(const ComponentType& type);

/// The type of a callback that a class has inherited untouched. Naming a private one is an error,
/// which also tells that the class has its own.
template <class Callback>
concept Inherited = std::same_as<Callback, void (Component::*)()>;

template <class T>
concept InheritsOnFrame = requires { requires Inherited<decltype(&T::OnFrame)>; };
template <class T>
concept InheritsOnAnimate = requires { requires Inherited<decltype(&T::OnAnimate)>; };
template <class T>
concept InheritsOnLateFrame = requires { requires Inherited<decltype(&T::OnLateFrame)>; };

template <class T>
constexpr auto FetchAheadOf() -> void (*)(const Component&) {
  if constexpr (requires(const T& component) { component.FetchAhead(); }) {
    return [](const Component& component) { static_cast<const T&>(component).FetchAhead(); };
  } else {
    return nullptr;
  }
}

}  // namespace detail

template <class T>
const ComponentType& TypeOf() {
  static const ComponentType type{
      .name = TypeName<T>(),
      .index = detail::NextComponentTypeIndex(),
      .bytes = sizeof(T),
      .runsIn = {!detail::InheritsOnFrame<T>, !detail::InheritsOnAnimate<T>,
                 !detail::InheritsOnLateFrame<T>},
      .make = []() -> std::unique_ptr<Component> {
        return std::unique_ptr<Component>(new (Slab::For<T>()) T);
      },
      .fetchAhead = detail::FetchAheadOf<T>(),
  };
  return type;
}

/// Lets content name the class.
template <class T>
void Register() {
  detail::RegisterComponentType(TypeOf<T>());
}

const ComponentType* FindComponentType(std::string_view name);

}  // namespace tg
