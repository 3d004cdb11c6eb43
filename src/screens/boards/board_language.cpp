/*
 * Lets the player pick a language from a list of buttons made at run time. A press only tells
 * LanguageManager; its change event then comes back to the buttons, which redraw themselves, and
 * to the board, which shows the continue button and may reload the scene.
 */
#include "screens/boards/board_language.h"

#include "foundation/localisation/language_manager.h"
#include "foundation/ui/loading_manager.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"

namespace tg {

void LanguageItem::Describe(Fields& fields) {
  fields.Required("image", image);
  fields.Required("sprites", sprites);
  fields.Action("Select", this, &LanguageItem::Select);
}

void LanguageItem::OnStart() {
  LanguageManager::OnLanguageChanged().Add(this, [this] { Refresh(); });
}

void LanguageItem::Setup(std::string name) {
  language = std::move(name);
  Owner().SetName(language);
  Refresh();
}

void LanguageItem::Select() { LanguageManager::SetLanguage(language); }

void LanguageItem::Refresh() {
  // The comparison is the index: false takes sprite 0, true takes sprite 1.
  image->sprite = sprites[language == LanguageManager::Language()];
  Owner().RequireInChildren<Text>()->SetText(LanguageManager::GetText("languageName", language));
}

void BoardLanguage::Describe(Fields& fields) {
  fields.Required("elementSource", elementSource);
  fields.Required("parent", parent);
  fields.Required("buttonContinue", buttonContinue);
  fields.Optional("reloadAfterLanguageChanged", reloadAfterLanguageChanged);
}

void BoardLanguage::OnStart() {
  for (const std::string& language : LanguageManager::Assets().Languages()) {
    elementSource->Instantiate(parent).Require<LanguageItem>()->Setup(language);
  }
  // Hidden until the language changes, when SetupState shows it.
  buttonContinue->SetActive(false);
  LanguageManager::OnLanguageChanged().Add(this, [this] { SetupState(); });
}

// Whoever has seen the board and changed nothing has chosen the language in use.
void BoardLanguage::OnClose() {
  // With no saved key the language in use is set once more; a choice saved earlier is left alone.
  if (!PerRun<Preferences>().HasKey(LanguageManager::kSaveKey))
    LanguageManager::SetLanguage(LanguageManager::Language());
}

void BoardLanguage::SetupState() {
  buttonContinue->SetActive(true);
  if (reloadAfterLanguageChanged) LoadingManager::Reload();
}

}  // namespace tg
