#pragma once

#include "platform/input/pointer_event.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect.h"

namespace tg {

/// Fades a part of the interface as one, and may take it out of the player's reach.
class CanvasGroup : public DrawGroup, public IRaycastFilter {
 public:
  /// Whether every group around a control is interactable.
  static bool Allows(const Object& control) {
    for (const Object* object = &control; object; object = object->Parent()) {
      const CanvasGroup* group = object->Get<CanvasGroup>();
      if (group && !group->interactable) return false;
    }
    return true;
  }

  void Describe(Fields& fields) override {
    DrawGroup::Describe(fields);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
  }
  bool AcceptsPointer(Vec2) const override { return blocksRaycasts; }

  /// When false, its controls still stop pointers but do nothing.
  bool interactable = true;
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
