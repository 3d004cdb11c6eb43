#pragma once

#include "platform/scene/component.h"

namespace tg {

/// The base of a scene's manager T. The one created last is the instance.
template <class T>
class Singleton : public Component {
 public:
  /// Null before one is created and after it is destroyed.
  static Handle<T> Instance() { return PerRun<Current>().instance; }

  void OnCreate() override { PerRun<Current>().instance = static_cast<T*>(this); }

 private:
  struct Current {
    Handle<T> instance;
  };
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
