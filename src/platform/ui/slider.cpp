/*
 * Maps the pointer's place along the knob's parent rect to a value from 0 to 1, then sets the knob
 * and the fill from that value. Layout calls Show as well, so the knob follows a resized track.
 */
#include "platform/ui/slider.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace tg {

void Slider::Describe(Fields& fields) {
  fields.Optional("value", value);
  fields.Required("knob", knob);
  fields.Optional("fill", fill);
  fields.Optional("onValueChanged", changeActions);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Box track = Track().LocalBox();
  if (!CanvasGroup::Allows(Owner()) || track.Size().x <= 0) return;
  const float before = value;
  SetValue((event.In(Track().Owner()).x - track.min.x) / track.Size().x);
  // Compared after clamping, so dragging on past an end tells the listeners nothing.
  if (value == before) return;
  onValueChanged(value);
  changeActions(value);
}

void Slider::SetValue(float newValue) {
  value = std::clamp(newValue, 0.f, 1.f);
  Show();
}

const Rect& Slider::Track() const { return *knob->Parent()->Require<Rect>(); }

void Slider::Show() {
  const Box track = Track().LocalBox();
  knob->SetAnchor({std::lerp(track.min.x, track.max.x, value), track.Center().y});
  if (fill) fill->fill = value;
}

}  // namespace tg
