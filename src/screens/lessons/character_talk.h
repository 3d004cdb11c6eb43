#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace tg {

/// Types the text of its label, letter by letter.
class TextRuner : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetText(std::string text, std::function<void()> whenComplete = {});
  /// Shows the rest at once.
  void Ignore();

  bool activate = false;  ///< Whether it is typing.

 private:
  Routine IEAction(int letters);

  float timeJump = 0.01f;
  std::function<void()> callBack;
};

/// A speech bubble, which stops game time until the player has tapped it away.
class CharacterTalk : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Ends when the player has read the text.
  RoutineHandle Action(std::string text);
  void Show(std::string text);
  void Next();
  void Off() { Owner().SetActive(false); }

 private:
  Routine IEAction(std::string text);

  bool active = false;
};

}  // namespace tg
