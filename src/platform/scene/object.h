#pragma once

// Include component.h to use an object: it completes the component look-ups declared here.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/scene/component_type.h"
#include "platform/scene/layer.h"
#include "platform/scene/slab.h"

namespace tg {

class Fields;
class Value;

/// A named node of the scene: a place in the plane with a depth, components, and children.
class Object final : public Tracked {
 public:
  /// Makes an empty, active object, at the top of the scene unless given a parent.
  static Object& Create(std::string name, Object* parent = nullptr);

  explicit Object(std::string name);
  ~Object() override;

  // Objects lie together in a slab of their own: a frame reads the places of thousands.
  static void* operator new(size_t) { return Slab::For<Object>().Take(); }
  static void operator delete(void* slot) { Slab::Give(slot); }

  /// Destroys the object with its children at the end of the frame.
  void Destroy();
  /// Lets an object at the top of the scene outlive changes of scene.
  void KeepAcrossScenes() { persistent = true; }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top of the scene down to here, joined by slashes.
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value);

  /// The object's own switch; it is active in the scene only when its ancestors' are on too.
  bool IsActive() const { return active; }
  bool IsActiveInScene() const { return activeInScene; }
  void SetActive(bool value);
  /// How often it has become active in the scene, which tells one life of a pooled object from the
  /// next.
  int Activations() const { return activations; }

  // Hierarchy

  /// Null at the top of the scene.
  Object* Parent() const { return parent && !parent->isRoot ? parent : nullptr; }
  /// Moves it to the end of another parent's children, keeping its world position and its local
  /// angle and scale.
  void SetParent(Object* newParent);
  std::span<const std::unique_ptr<Object>> Children() const { return children; }
  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);
  /// True for the object itself too.
  bool IsWithin(const Object& ancestor) const;
  /// The nearest descendant of that name, active or not. "Ring/Price" looks for each in the last.
  Object* Find(std::string_view path) const;

  // Placement. Angles are degrees anticlockwise; a greater depth is farther from the camera.

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  /// Keeps the depth.
  void SetPosition(Vec2 world) { SetPosition(Vec3(world, Position().z)); }
  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 local) {
    position = local;
    ++placeChanges;
  }
  void SetLocalPosition(Vec2 local) { SetLocalPosition(Vec3(local, position.z)); }
  /// Where in the parent the local position is measured from; layouts set it.
  Vec2 Anchor() const { return anchor; }
  void SetAnchor(Vec2 value) {
    anchor = value;
    ++placeChanges;
  }
  float Angle() const { return angle; }
  void SetAngle(float degrees);
  /// Turned half round about the vertical axis, so that it faces the other way.
  bool IsFlipped() const { return flipped; }
  void SetFlipped(bool value);
  /// Leans it back about the horizontal axis, which foreshortens it.
  void SetTilt(float degrees);
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value);
  void SetScale(float value) { SetScale(Vec2(value)); }
  Vec2 WorldScale() const;
  Affine LocalToParent() const { return {xAxis, yAxis, anchor + Vec2(position)}; }
  Affine LocalToWorld() const;
  /// Grows with every change that may move any object in the world, so that what keeps objects by
  /// place can tell when its places are out of date.
  static uint64_t PlaceChanges() { return placeChanges; }

  // Components. T is a component class or an interface; searches go in hierarchy order, begin with
  // this object and take in inactive ones.

  template <class T>
  T* Get() const;
  template <class T>
  T* InChildren() const;
  template <class T>
  T* InParents() const;
  template <class T>
  std::vector<T*> AllInChildren() const;

  /// As the searches above, where finding none is a fault of the content.
  template <class T>
  T* Require() const {
    return Found(Get<T>(), "on");
  }
  template <class T>
  T* RequireInChildren() const {
    return Found(InChildren<T>(), "under");
  }
  template <class T>
  T* RequireInParents() const {
    return Found(InParents<T>(), "above");
  }

  /// Calls `visit` with each T of this object.
  template <class T>
  void ForEach(auto&& visit) const;
  /// Calls `visit` with each T of this object and of the descendants that are switched on.
  template <class T>
  void ForEachInActiveChildren(auto&& visit) const;

  /// On an active object, the new component's creation and enable hooks run at once.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Component& Add(const ComponentType& type);
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

 private:
  friend class Scene;
  friend class Template;

  template <class T>
  T* Found(T* component, std::string_view where) const {
    if (!component) Fail("there is no {} {} {}", TypeName<T>(), where, Path());
    return component;
  }

  void Describe(Fields& fields);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void UpdateAxes();
  void UpdateActivity();
  void SpreadActivity(bool value, std::vector<Component*>& affected);

  static inline uint64_t placeChanges = 0;

  Object* parent = nullptr;
  Vec3 position{0};
  Vec2 anchor{0}, xAxis{1, 0}, yAxis{0, 1};
  bool active = true, activeInScene = false, flipped = false;
  bool isRoot = false, persistent = false;
  Layer layer{};
  std::vector<std::unique_ptr<Component>> components;
  std::vector<const ComponentType*> types;  ///< Of the components, in their order.
  std::vector<std::unique_ptr<Object>> children;
  Vec2 scale{1};
  float angle = 0, tilt = 0;
  int activations = 0;
  std::string name, tag;
};

/// A handle that also reads as null once its object is deactivated, and stays so: it never points
/// at a later life of a pooled object.
class LifeHandle {
 public:
  LifeHandle() = default;
  LifeHandle(Object* object) : object(object), life(object ? object->Activations() : 0) {}

  Object* Get() const {
    Object* target = object;
    return target && target->IsActiveInScene() && target->Activations() == life ? target : nullptr;
  }
  operator Object*() const { return Get(); }
  Object* operator->() const { return Handle<Object>(Get()).operator->(); }
  Object& operator*() const { return *operator->(); }

 private:
  Handle<Object> object;
  int life = 0;
};

/// Content refers to the nearest object of a name: among the descendants of the one that refers,
/// else among those of its parent, and so on up. "." is the object itself and ".." its parent.
void Read(const Value& value, Handle<Object>& object);

inline Vec3 Object::Position() const {
  Vec3 world(anchor + Vec2(position), position.z);
  for (const Object* above = Parent(); above; above = above->Parent()) {
    world = Vec3(above->LocalToParent() * Vec2(world), world.z + above->position.z);
  }
  return world;
}

template <class T>
T* Object::InChildren() const {
  if (T* own = Get<T>()) return own;
  for (const auto& child : children) {
    if (T* found = child->InChildren<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Object::InParents() const {
  for (const Object* object = this; object; object = object->Parent()) {
    if (T* found = object->Get<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Object::AllInChildren() const {
  std::vector<T*> found;
  ForEach<T>([&](T& component) { found.push_back(&component); });
  for (const auto& child : children) {
    for (T* component : child->AllInChildren<T>()) found.push_back(component);
  }
  return found;
}

template <class T>
void Object::ForEachInActiveChildren(auto&& visit) const {
  ForEach<T>(visit);
  // By index, since a visit may add a child.
  for (size_t i = 0; i < children.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (children[i]->active) children[i]->ForEachInActiveChildren<T>(visit);
  }
}

}  // namespace tg
