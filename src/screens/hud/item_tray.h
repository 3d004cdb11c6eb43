#pragma once

#include "platform/scene/component.h"

namespace tg {

class Rect;

/// Fits the row of items to the screen. While there is room it lies beside the heroes' buttons;
/// otherwise it folds into a satchel, which opens it above them.
class ItemTray : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;

  void SetOpen(bool value) { open = value && folded; }
  void Toggle() { SetOpen(!open); }

 private:
  Handle<Rect> neighbour;
  Handle<Object> satchel;
  float rise = 0;
  bool folded = false, open = false;
};

}  // namespace tg
