#pragma once

#include "platform/scene/component.h"

namespace tg {

/// Has the label of its object translated by machine into the device's language.
class TextAutoTranslate : public Component {
 public:
  void OnStart() override;
};

}  // namespace tg
