#pragma once

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace tg {

/// Lets a key press the button of its object, provided that a finger could. One press of the key
/// presses one button, also if that uncovers another.
class ButtonKeyBoard : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("keyCode", keyCode); }
  void OnFrame() override;

 private:
  Key keyCode = Key::back;
};

}  // namespace tg
