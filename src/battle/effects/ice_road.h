/*
 * Adds a speed bonus to a walker that enters the area and removes it again on leaving.
 */
#pragma once

#include "battle/combat/status_effects.h"
#include "platform/physics/trigger.h"

namespace tg {

/// An area that speeds up whoever walks on it.
class IceRoad : public Trigger {
 public:
  void Describe(Fields& fields) override {
    Trigger::Describe(fields);
    fields.Optional("percentSpeed", percentSpeed);
  }

 private:
  void OnTriggerEnter(Collider& walker) override {
    Affect(walker.Owner(), &ISpeed::AddSpeed, percentSpeed);
  }
  void OnTriggerExit(Collider& walker) override {
    Affect(walker.Owner(), &ISpeed::RemoveSpeed, percentSpeed);
  }

  // Must stay the same while someone is inside, since the exit has to remove exactly what the
  // entry added.
  float percentSpeed = 100;
};

}  // namespace tg
