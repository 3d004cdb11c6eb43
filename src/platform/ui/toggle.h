#pragma once

#include "platform/ui/button.h"

namespace tg {

/// A button that is on or off, and shows an object for each.
class Toggle : public Button {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void Click() override;

  /// Tells no listener: only the player's changes do.
  void SetOn(bool value);

  Signal<bool> onValueChanged;

 private:
  bool isOn = false;
  Handle<Object> whenOn, whenOff;
  Actions changeActions;
};

}  // namespace tg
