#pragma once

#include "platform/scene/component.h"

namespace tg {

/// A component that has something to reset or start whenever its object begins a life.
class IObjectInit {
 public:
  virtual void OnObjectInited() = 0;

 protected:
  ~IObjectInit() = default;
};

/// A component that has something to stop or clean up whenever its object ends a life.
class IObjectDestroy {
 public:
  virtual void OnObjectDestroyed() = 0;

 protected:
  ~IObjectDestroy() = default;
};

/// Begins and ends the lives of a pooled combatant or map object. Whoever takes one from its pool
/// places it and then calls `Init`, once.
class ObjectManager : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  virtual void Init();
  /// Tells the components, then deactivates the object, which returns it to its pool.
  void DestroyObject();

 private:
  bool initWhenActive = false;
};

}  // namespace tg
