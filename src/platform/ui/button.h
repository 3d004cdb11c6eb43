#pragma once

#include "platform/input/pointer_event.h"
#include "platform/scene/actions.h"

namespace tg {

/// Something to tap. It squashes under the finger, and is grey while it can't be used.
class Button : public Component,
               public IPointerDown,
               public IPointerUp,
               public IPointerExit,
               public IPointerClick {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override { Squash(1); }

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { Restart(IESpringTo(1)); }
  void OnPointerExit(const PointerEvent&) override { Restart(IESpringTo(1)); }
  void OnPointerClick(const PointerEvent&) override { Click(); }

  /// As if it were tapped.
  virtual void Click();

  bool IsInteractable() const;
  void SetInteractable(bool value);

  Signal<> onClick;

 private:
  void ShowGrey();
  Routine IESpringTo(float goal);
  void Squash(float factor);

  Actions actions;
  bool interactable = true;
  float squash = 0.92f;  ///< Its scale under the finger.
  float squashed = 1;
};

}  // namespace tg
