#pragma once

#include "platform/scene/component.h"

namespace tg {

class Object_Data;
class Renderer;

/// Sizes a disc of radius 1 to the range of the unit above it, whenever it is shown.
class ObjectRange : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Handle<Object_Data> data;
};

/// A ring that grows from a tower's old range to its new one, and fades.
class RangeScaler : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;

  void SetRange(float origin, float target);

 private:
  Routine IEShow(float origin, float target);

  Handle<Renderer> ringSprite;
};

}  // namespace tg
