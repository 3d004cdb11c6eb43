#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/ui/element_struct.h"
#include "foundation/ui/popup_uis.h"
#include "foundation/util/singleton.h"

namespace tg {

class Text;

/// A toast. Its own animation hides it.
class TextPopNotification : public Component {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::string text);

 private:
  Handle<Text> noticeText;
};

/// A yes-or-no question.
class PopupConfirm : public Component, public IPopup {
 public:
  void Describe(Fields& fields) override;

  void Setup(std::string text, std::function<void()> onAgree);
  void Agree();
  void Ignore() { Owner().SetActive(false); }

 private:
  Handle<Text> descriptionText;
  std::function<void()> callback;
};

/// The scene's ways of telling the player something.
class GameLayout : public Singleton<GameLayout> {
 public:
  void Describe(Fields& fields) override;
  /// Tells the player when progress can no longer be written, once each time that begins.
  void OnFrame() override;

  /// The overlay that blocks all input while a service works.
  void ShowProcessing(bool value) { processObj->SetActive(value); }
  void PopNotice(std::string text) { Pop(std::move(text), "notice"); }
  /// The toast for a tap that can't be done: on something locked, full or not yet there.
  void PopRefusal(std::string text) { Pop(std::move(text), "denied"); }
  void PopConfirm(std::string text, std::function<void()> callback);
  /// Sends a spark from one thing to another.
  void Hint(const Object& from, Object& to);

 private:
  void Pop(std::string text, std::string_view sound);

  Handle<Object> processObj, ghost;
  ElementStruct<TextPopNotification> textStruct;
  bool saveFailing = false;
};

}  // namespace tg
