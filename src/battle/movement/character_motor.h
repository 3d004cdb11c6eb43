#pragma once

#include <memory>

#include "battle/combat/character_affect.h"
#include "battle/combat/object_manager.h"

namespace tg {

class Object_Data;
struct ObjectData;

/// Says how fast a walking character may go just now, and turns it the way that it goes.
class Character_Motor : public Component, public IObjectDestroy, public IAffectListener {
 public:
  void Describe(Fields& fields) override { fields.Optional("bodyRotate", bodyRotate); }
  void OnCreate() override;
  void OnObjectDestroyed() override { wind = 0; }

  virtual float SpeedMovement() const;
  virtual bool Moving() const { return SpeedMovement() > 0; }

  void OnAffectChanged() override { still.stale = true; }

 protected:
  /// Faces the next point, and notes whether the wind helps or hinders on the way there.
  void HeadFor(Vec3 next);

  // Components of its own object, and so as long-lived as this one: plain pointers spare each step
  // a look at the table of lives.
  Object_Data* data = nullptr;
  Character_Affect* affect = nullptr;
  Handle<Object> bodyRotate;
  /// `bodyRotate` when it is a part of its own object, and so as long-lived as this one; null when
  /// it is not.
  Object* body = nullptr;
  float wind = 0;  ///< The share of its speed that the wind adds.

 private:
  /// Its speed before the wind, or that it may not walk at all, as its record and the effects on it
  /// give. A crowd's walker would otherwise read the effects every frame, from memory of their
  /// own; this is worked out again only after they have told of a change, or another record has
  /// taken the place of this one. The record is held, so that no new one can be made at its
  /// address meanwhile.
  struct Still {
    std::shared_ptr<const ObjectData> record;
    float speed = 0;
    bool halted = false;
    bool stale = false;
  };
  Still WorkOutStill() const;

  mutable Still still{.stale = true};
};

}  // namespace tg
