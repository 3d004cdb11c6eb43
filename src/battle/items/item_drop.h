#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/component.h"

namespace tg {

struct ItemDatabase;

/// An item found on the battlefield. At a tap, or after a moment, it is the player's and flies to
/// its button.
class ItemDrop : public Component, public IPointerClick {
 public:
  void OnPointerClick(const PointerEvent&) override { Pick(); }

  /// Whoever drops it places it and sets `database` first.
  void Init();
  void Pick();

  const ItemDatabase* database = nullptr;

 private:
  Routine IEMove(std::function<Vec2()> target);
  Routine IEFly();

  bool pick = false;
};

}  // namespace tg
