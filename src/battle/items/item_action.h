#pragma once

#include "platform/scene/component.h"

namespace tg {

/// What an item puts on the battlefield.
class ItemAction : public Component {
 public:
  /// Called once, right after its object is placed.
  virtual void Action() = 0;
};

}  // namespace tg
