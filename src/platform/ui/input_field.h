#pragma once

#include <string>

#include "platform/input/pointer_event.h"
#include "platform/scene/actions.h"

namespace tg {

class Text;

/// One line that the player can edit at its end. A tap begins the editing; enter, the back key, a
/// touch elsewhere or hiding the field ends it.
class InputField : public Component, public IPointerClick {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Show(); }
  void OnFrame() override;
  void OnDisable() override { EndEditing(); }
  void OnPointerClick(const PointerEvent&) override;

  const std::string& GetText() const { return text; }
  void SetText(std::string value);

  Signal<const std::string&> onEndEdit;

 private:
  void Type();
  void EndEditing();
  void Show();

  std::string text;
  int characterLimit = 16;
  Handle<Text> label;
  Handle<Object> caret;  ///< A child of the label.
  Handle<Object> placeholder;
  Actions endActions;

  bool editing = false;
  double blinkStart = 0;
};

}  // namespace tg
