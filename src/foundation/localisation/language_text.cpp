/*
 * Sets the label at the start, as the signal comes only with a later change, and again whenever
 * the language changes.
 */
#include "foundation/localisation/language_text.h"

#include "foundation/localisation/language_manager.h"
#include "platform/ui/text.h"

namespace tg {

void LanguageText::Describe(Fields& fields) {
  fields.Optional("key", key);
  fields.Optional("formats", formats);
}

void LanguageText::OnStart() {
  LanguageManager::OnLanguageChanged().Add(this, &LanguageText::SetText);
  SetText();
}

void LanguageText::SetText() {
  Text* label = Get<Text>();
  // Without a key, the label keeps the text it has.
  if (label && !key.IsEmpty()) label->SetText(FormatList(key.Text(), formats));
}

}  // namespace tg
