/*
 * Edits a line of UTF-8 text while `editing` is set. A click makes the field the typist; each
 * frame then applies the typed input, refreshes label and caret, and checks whether to stop.
 * EndEditing reports the text to the signal and the actions.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input.h"
#include "platform/input/pointers.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace tg {
namespace {

constexpr double kBlinkSeconds = 1;

bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// Continuation bytes go first, then the byte that starts the character: for C3 A9 both are
// removed, so no broken sequence remains.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Describe(Fields& fields) {
  fields.Required("label", label);
  fields.Required("caret", caret);
  fields.Optional("placeholder", placeholder);
  fields.Optional("characterLimit", characterLimit);
  fields.Optional("onEndEdit", endActions);
}

void InputField::OnFrame() {
  if (!editing) return;
  Type();
  Show();
  // Without a touch the field itself stands in, so the test below passes. Typing comes earlier, so
  // that characters arriving with enter still count.
  const Object* touched = Input::IsDown() ? Pointers::Raycast(Input::Position()) : &Owner();
  if (Input::TakeKey(Key::enter) || !touched || !touched->IsWithin(Owner())) EndEditing();
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (!CanvasGroup::Allows(Owner())) return;
  editing = true;
  blinkStart = Clock::RealNow();
  Input::SetTypist(this);
}

void InputField::SetText(std::string value) {
  text = std::move(value);
  Show();
}

void InputField::Type() {
  const int erased = Input::Presses(Key::backspace);
  if (erased > 0 || !Input::Typed().empty()) blinkStart = Clock::RealNow();
  for (int i = 0; i < erased; ++i) DropLastCharacter(text);
  for (const char byte : Input::Typed()) {
    // The limit is tested only where a character starts, so one that was let in gets all its
    // bytes.
    if (StartsCharacter(byte) && std::ranges::count_if(text, StartsCharacter) >= characterLimit)
      break;
    if (static_cast<unsigned char>(byte) >= ' ') text += byte;
  }
}

void InputField::EndEditing() {
  // Cleared before the handlers run, so that one which disables the field doesn't end the editing
  // twice.
  if (!std::exchange(editing, false)) return;
  // Another field may have become the typist already and must keep that.
  if (Input::Typist() == this) Input::SetTypist(nullptr);
  Show();
  onEndEdit(text);
  endActions(text);
}

void InputField::Show() {
  label->SetPlainText(text);
  if (placeholder) placeholder->SetActive(text.empty() && !editing);
  caret->SetActive(editing &&
                   std::fmod(Clock::RealNow() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
  caret->SetLocalPosition(Vec2(label->LetterBox().max.x - caret->Anchor().x, 0));
}

}  // namespace tg
