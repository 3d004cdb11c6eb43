#pragma once

#include <memory>

#include "battle/combat/object_manager.h"

namespace tg {

class Character_Affect;
class Object_Data;
struct ObjectData;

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

  // Components of its own object, and so as long-lived as this one: plain pointers spare each step
  // a look at the table of lives.
  Object_Data* data = nullptr;
  Character_Affect* affect = nullptr;
  Handle<Object> bodyRotate;
  float wind = 0;  ///< The share of its speed that the wind adds.

 private:
  /// The speed of the record in use, read again only when another record takes its place; the
  /// record is held, so that no new one can be made at its address meanwhile.
  float RecordSpeed() const;

  mutable std::shared_ptr<const ObjectData> speedRecord;
  mutable float recordSpeed = 0;
};

}  // namespace tg
