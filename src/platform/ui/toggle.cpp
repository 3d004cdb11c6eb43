/*
 * Flips a state on each permitted click and switches two objects to match it.
 */
#include "platform/ui/toggle.h"

namespace tg {

void Toggle::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.Optional("isOn", isOn);
  fields.Optional("whenOn", whenOn);
  fields.Optional("whenOff", whenOff);
  fields.Optional("onValueChanged", changeActions);
}

void Toggle::OnCreate() {
  Button::OnCreate();
  SetOn(isOn);
}

void Toggle::Click() {
  if (!IsInteractable()) return;
  SetOn(!isOn);
  // The state and its objects have changed by now, so listeners find the toggle in its new state.
  onValueChanged(isOn);
  changeActions(isOn);
  Button::Click();
}

void Toggle::SetOn(bool value) {
  isOn = value;
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace tg
