#include "platform/ui/button.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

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
  if (!interactable) ShowGrey();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (IsInteractable()) Restart(IESpringTo(squash));
}

void Button::Click() {
  if (!IsInteractable()) return;
  onClick();
  actions();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::Allows(Owner()); }

void Button::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) ShowGrey();
}

// Labels keep their colours: a red price tells why the button can't be used.
void Button::ShowGrey() {
  for (Renderer* renderer : Owner().AllInChildren<Renderer>()) {
    if (!renderer->As<Text>()) renderer->look.grey = interactable ? 0 : 1;
  }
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
