/*
 * Passes text lookups on to LanguageManager and checks content keys as they are read.
 */
#include "foundation/localisation/language.h"

#include "foundation/localisation/language_manager.h"
#include "platform/assets/value.h"

namespace tg {

std::string LanguageExtention::ToLanguage(std::string_view key) {
  return LanguageManager::GetText(key);
}

void Read(const Value& value, TextKey& key) {
  key.key = value.Text();
  // An empty key is allowed and stands for no text; a key passes if even one language has it.
  if (key.IsEmpty() || LanguageManager::HasText(key.key)) return;
  value.Fail("there is no text '{}' in content/text", key.key);
}

}  // namespace tg
