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
};

namespace detail {

size_t NextComponentTypeIndex();
void RegisterComponentType(const ComponentType& type);

/// The type of a callback that a class has inherited untouched. Naming a private one is an error,
/// which also tells that the class has its own.
template <class Callback>
concept Inherited = std::same_as<Callback, void (Component::*)()>;

}  // namespace detail

template <class T>
const ComponentType& TypeOf() {
  static const ComponentType type{TypeName<T>(), detail::NextComponentTypeIndex(), sizeof(T),
                                  {!requires {requires detail::Inherited<decltype(&T::OnFrame)>;
}
, !requires { requires detail::Inherited<decltype(&T::OnAnimate)>; },
    !requires { requires detail::Inherited<decltype(&T::OnLateFrame)>; }
}  // namespace tg
, []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new (Slab::For<T>()) T); }
}
;
return type;
}

/// Lets content name the class.
template <class T>
void Register() {
  detail::RegisterComponentType(TypeOf<T>());
}

const ComponentType* FindComponentType(std::string_view name);

}  // namespace tg
