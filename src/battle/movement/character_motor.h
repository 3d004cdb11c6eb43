#pragma once

#include "battle/combat/object_manager.h"

namespace tg {

class Character_Affect;
class Object_Data;

/// Says how fast a walking character may go just now, and turns it the way that it goes.
class Character_Motor : public Component, public IObjectDestroy {
 public:
  void Describe(Fields& fields) override { fields.Optional("bodyRotate", bodyRotate); }
  void OnCreate() override;
  void OnObjectDestroyed() override { wind = 0; }

  virtual float SpeedMovement() const;
  virtual bool Moving() const { return SpeedMovement() > 0; }

 protected:
  /// Faces the next point, and notes whether the wind helps or hinders on the way there.
  void HeadFor(Vec3 next);

  Handle<Object_Data> data;
  Handle<Character_Affect> affect;
  Handle<Object> bodyRotate;
  float wind = 0;  ///< The share of its speed that the wind adds.
};

}  // namespace tg
