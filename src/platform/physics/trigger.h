#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace tg {

/// Notices colliders that enter and leave the collider of its own object. Every entry is followed
/// by one exit: also when the visitor or the trigger itself is switched off.
class Trigger : public Component {
 public:
  /// Sends the notices of every trigger; once a frame.
  static void NotifyAll();

  void Describe(Fields& fields) override { fields.Required("layerTarget", layerTarget); }
  void OnEnable() override;
  void OnDisable() override;

  LayerMask layerTarget;

 protected:
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 private:
  struct Visitor {
    Handle<Collider> collider;
    LifeHandle life;
  };

  void Notify();

  std::vector<Visitor> visitors;
};

}  // namespace tg
