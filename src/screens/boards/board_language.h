/*
 * Declares a language board and its buttons, which share no state and meet only through
 * LanguageManager's change event.
 */
#pragma once

#include <array>
#include <string>

#include "foundation/ui/board_uis.h"
#include "platform/ui/image.h"

namespace tg {

class Template;

/// The button of one language, which names itself.
class LanguageItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Setup(std::string name);
  void Select();

 private:
  void Refresh();

  Handle<Image> image;
  std::array<const Sprite*, 2> sprites{};  ///< Not chosen, and chosen.
  std::string language;
};

class BoardLanguage : public Component, public IBoard {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnClose() override;

 private:
  void SetupState();

  // Copied under `parent` once for each language; the copy must carry a LanguageItem.
  const Template* elementSource = nullptr;
  Handle<Object> parent, buttonContinue;
  // Set where a change of language must also reload the scene.
  bool reloadAfterLanguageChanged = false;
};

}  // namespace tg
