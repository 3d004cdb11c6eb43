#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace tg {

/// Lets the player mark an object with a tap. It is on a layer that can be attacked only meanwhile.
class IndicativeTargetCatcher : public Component, public IPointerClick, public IDrag {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}

  Handle<Object> target;

 private:
  void ShowMark();

  Handle<Object> selection;
  Layer layer{};
};

}  // namespace tg
