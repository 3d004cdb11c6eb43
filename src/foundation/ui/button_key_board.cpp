/*
 * Clicks the button when its key is pressed, after casting a ray at its own centre as a tap there
 * would.
 */
#include "foundation/ui/button_key_board.h"

#include "platform/input/pointers.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"

namespace tg {

void ButtonKeyBoard::OnFrame() {
  if (!Input::IsPressed(keyCode)) return;
  const Object* hit = Pointers::Raycast(
      Camera::Showing(Owner())->WorldToScreen(Require<Rect>()->WorldBox().Center()));
  Button& button = *Require<Button>();
  // `TakeKey` comes last, so that a covered or disabled button leaves the press untaken.
  if (hit && hit->IsWithin(Owner()) && button.IsInteractable() && Input::TakeKey(keyCode))
    button.Click();
}

}  // namespace tg
