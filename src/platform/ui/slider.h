#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/actions.h"
#include "platform/ui/rect.h"

namespace tg {

class Image;

/// A number from 0 to 1 that the player sets by touching or dragging anywhere in its rect. The knob
/// travels across the rect of its parent.
class Slider : public Component, public IPointerDown, public IDrag, public IArranger {
 public:
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void Arrange(Rect&) override { Show(); }

  float GetValue() const { return value; }
  /// Tells no listener: only the player's changes do.
  void SetValue(float newValue);

  Signal<float> onValueChanged;

 private:
  const Rect& Track() const;
  void Show();

  float value = 0;
  Handle<Object> knob;
  Handle<Image> fill;
  Actions changeActions;
};

}  // namespace tg
