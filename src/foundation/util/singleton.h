#pragma once

#include "platform/scene/component.h"

namespace tg {

/// Where a scene's one T is kept. For a class that can't derive from `Singleton`.
template <class T>
Handle<T>& InstanceOf() {
  struct Current : Handle<T> {};
  return PerRun<Current>();
}

/// The base of a scene's manager T. The one created last is the instance.
template <class T>
class Singleton : public Component {
 public:
  /// Null before one is created and after it is destroyed.
  static Handle<T> Instance() { return InstanceOf<T>(); }

  void OnCreate() override { InstanceOf<T>() = static_cast<T*>(this); }
};

/// The base of a manager that outlives changes of scene. A second one destroys its object.
template <class T>
class SingletonPersistent : public Singleton<T> {
 public:
  void OnCreate() override {
    if (this->Instance()) return this->Owner().Destroy();
    Singleton<T>::OnCreate();
    this->Owner().KeepAcrossScenes();
  }
};

}  // namespace tg
