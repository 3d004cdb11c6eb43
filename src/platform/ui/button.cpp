#include "platform/ui/button.h"

#include "platform/render/renderer.h"

namespace tg {
namespace {

constexpr float kSpringPerSecond = 1.5f;

}  // namespace

void Button::Describe(Fields& fields) {
  fields.Optional("onClick", actions);
  fields.Optional("interactable", interactable);
  fields.Optional("squash", squash);
}

void Button::OnCreate() {
  if (!interactable) SetInteractable(false);
}

void Button::OnPointerDown(const PointerEvent&) {
  if (interactable) Restart(IESpringTo(squash));
}

void Button::Click() {
  if (!interactable) return;
  onClick();
  actions();
}

void Button::SetInteractable(bool value) {
  interactable = value;
  for (Renderer* renderer : Owner().AllInChildren<Renderer>()) renderer->look.grey = value ? 0 : 1;
}

Routine Button::IESpringTo(float goal) {
  while (squashed != goal) {
    Squash(MoveTowards(squashed, goal, kSpringPerSecond * Clock::RealStep()));
    co_await NextFrame();
  }
}

// Relative, so that it goes along with whatever else scales the object.
void Button::Squash(float factor) {
  if (factor != squashed)
    Owner().SetScale(Owner().Scale() * (factor / std::exchange(squashed, factor)));
}

}  // namespace tg
