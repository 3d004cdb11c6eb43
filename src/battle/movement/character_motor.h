#pragma once

#include "battle/combat/character_affect.h"
#include "battle/combat/object_manager.h"

namespace tg {

class Object_Data;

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
  float wind = 0;  ///< The share of its speed that the wind adds.

 private:
  /// Its speed before the wind, or that it may not walk at all, as its health, its record and the
  /// effects on it give. A crowd's walker would otherwise read all three every frame, each from
  /// memory of its own; this is worked out again only after one of them has told of a change. A
  /// record changes only as a life begins, which sets the health.
  struct Still {
    float speed = 0;
    bool halted = false;
    bool stale = false;
  };
  Still WorkOutStill() const;

  mutable Still still{.stale = true};
};

}  // namespace tg
