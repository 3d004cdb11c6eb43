#pragma once

#include "platform/input/pointer_event.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect.h"

namespace tg {

/// Fades a part of the interface as one, and may take it out of the player's reach.
class CanvasGroup : public DrawGroup, public IRaycastFilter {
 public:
  void Describe(Fields& fields) override {
    DrawGroup::Describe(fields);
    fields.Optional("blocksRaycasts", blocksRaycasts);
  }
  bool AcceptsPointer(Vec2) const override { return blocksRaycasts; }

  /// When false, pointers pass through it.
  bool blocksRaycasts = true;
};

/// Nothing below it shows or can be tapped outside its rect.
class Mask : public DrawGroup, public IRaycastFilter {
 public:
  std::optional<Box> Clip() const override { return Require<Rect>()->LocalBox(); }
  bool AcceptsPointer(Vec2 worldPoint) const override {
    return Require<Rect>()->Contains(worldPoint);
  }
};

}  // namespace tg
