#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/assets/fields.h"
#include "platform/base/signal.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/slab.h"

namespace tg {

/// One piece of an object's behaviour.
class Component : public Tracked {
 public:
  Component();
  ~Component() override;

  /// The components of a class lie together in its slab, so only `ComponentType::make` makes one.
  static void* operator new(size_t, Slab& slab) { return slab.Take(); }
  static void operator delete(void* slot, Slab&) { Slab::Give(slot); }
  static void operator delete(void* slot) { Slab::Give(slot); }

  /// Declares the fields that content sets and the actions that it may call.
  virtual void Describe(Fields&) {}

  /// Once, when the object first becomes active. Fields are set and references resolved by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the component's first frame, after every creation hook of its template.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  /// After routines and timed calls; for what plays clips and effects.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only if the creation hook has run.
  virtual void OnDestroy() {}
  virtual void OnLayerChanged() {}

  Object& Owner() const { return *owner; }
  const ComponentType& Type() const { return *type; }

  /// A component that is switched off gets no per-frame callbacks; its routines run on.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  /// Enabled, on an object that is active in the scene.
  bool IsLive() const { return live; }

  /// This component as a T, or null. As dynamic_cast, but a table look-up after the first time.
  template <class T>
  T* As();

  // Short for the same calls on the owner.
  template <class T>
  T* Get() const {
    return owner->Get<T>();
  }
  template <class T>
  T* Require() const {
    return owner->Require<T>();
  }
  Vec3 Position() const { return owner->Position(); }

  /// Runs the routine up to its first wait. It stops when the object is deactivated, and does not
  /// start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops all routines and timed calls of this component, then starts this one.
  RoutineHandle Restart(Routine routine);
  void StopRoutines();
  /// A timed call. It stops as a routine does.
  RoutineHandle After(float seconds, std::function<void()> call, Time time = Time::game);

 private:
  friend class Object;
  friend class Scene;
  friend class Task;

  void Create();
  void UpdateLiveness();

  Object* owner = nullptr;
  const ComponentType* type = nullptr;
  bool enabled = true, created = false, live = false, started = false;
  std::array<int, kPhaseCount> placeInPhase{};
  std::vector<std::unique_ptr<Task>> tasks;
};

namespace detail {

inline constexpr int kUnrelated = -1;

/// Where a T lies within a component of the given class, plus one, or `kUnrelated`. Zero until
/// that is known, which only a component of the class can tell.
template <class T>
int& PlaceOf(const ComponentType& type) {
  static constinit std::array<int, kMostComponentTypes> places{};
  return places[type.index];
}

}  // namespace detail

template <class T>
T* Component::As() {
  char* const start = reinterpret_cast<char*>(this);
  int& place = detail::PlaceOf<T>(*type);
  if (place == 0) [[unlikely]] {
    T* const cast = dynamic_cast<T*>(this);
    place = cast ? static_cast<int>(reinterpret_cast<char*>(cast) - start) + 1 : detail::kUnrelated;
  }
  return place == detail::kUnrelated ? nullptr : reinterpret_cast<T*>(start + place - 1);
}

// The searches read the object's list of types, and touch only the components that match: a
// crowd's components lie all over the heap.

template <class T>
T* Object::Get() const {
  for (size_t i = 0; i < types.size(); ++i) {
    if (detail::PlaceOf<T>(*types[i]) == detail::kUnrelated) continue;
    if (T* found = components[i]->As<T>()) return found;
  }
  return nullptr;
}

template <class T>
void Object::ForEach(auto&& visit) const {
  // By index, since a visit may add a component.
  for (size_t i = 0; i < types.size(); ++i) {
    if (detail::PlaceOf<T>(*types[i]) == detail::kUnrelated) continue;
    if (T* found = components[i]->As<T>()) visit(*found);
  }
}

/// Content refers to a component by the name of its object.
template <class T>
void Read(const Value& value, Handle<T>& handle) {
  handle = value.As<Handle<Object>>()->Get<T>();
  if (!handle) value.Fail("'{}' has no {}", value.Text(), TypeName<T>());
}

}  // namespace tg
