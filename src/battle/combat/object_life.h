#pragma once

#include "platform/scene/component.h"

namespace tg {

/// Gives an object a limited life, which ends without a knock-down.
class Object_Life : public Component {
 public:
  void SetTime(float time);
};

}  // namespace tg
