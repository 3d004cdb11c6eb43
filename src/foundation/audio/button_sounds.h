#pragma once

#include "platform/scene/component.h"

namespace tg {

struct AudioPackClip;

/// Clicks when the button or toggle of its object is used.
class ButtonSounds : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  void OnClick();

 private:
  const AudioPackClip* soundName = nullptr;  ///< "click_ui" when null.
};

}  // namespace tg
