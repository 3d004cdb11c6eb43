/*
 * Loads the tables and the chosen language on first use, keeps both for the run, and resolves keys
 * through them. A change of language is saved and then announced by a signal.
 */
#include "foundation/localisation/language_manager.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "foundation/save/save_prefs.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"

namespace tg {
namespace {

struct LanguageState {
  std::optional<LanguageAssets> languageAssets;
  std::optional<std::string> languageSave;
  Signal<> onLanguageChanged;
  std::set<std::string> keysLoggedAsMissing;
};

LanguageState& State() { return PerRun<LanguageState>(); }

}  // namespace

LanguageAssets& LanguageManager::Assets() {
  auto& assets = State().languageAssets;
  if (!assets) assets = LanguageAssets::Load();
  return *assets;
}

const std::string& LanguageManager::Language() {
  auto& language = State().languageSave;
  if (!language) language = SavePrefs::GetString(kSaveKey, Assets().LanguageDefault());
  return *language;
}

void LanguageManager::SetLanguage(std::string language) {
  SavePrefs::SetString(kSaveKey, language);
  // Must come before the signal, because listeners look their texts up through Language().
  State().languageSave = std::move(language);
  State().onLanguageChanged();
}

Signal<>& LanguageManager::OnLanguageChanged() { return State().onLanguageChanged; }

std::string LanguageManager::GetText(std::string_view key, std::string_view language) {
  const LanguageAssets& assets = Assets();
  // Only a missing key falls back; an empty text that is present is returned as it is.
  if (const auto* entry = assets.Find(key, language)) return entry->text;
  if (const auto* entry = assets.Find(key, assets.LanguageDefault())) return entry->text;
  // The emplace succeeds once for each key, so a label that is set again and again logs one error.
  if (!key.empty() && State().keysLoggedAsMissing.emplace(key).second) {
    Log::Error("There is no text '{}' in content/text.", key);
  }
  return std::string(key);
}

bool LanguageManager::HasText(std::string_view key) {
  return std::ranges::any_of(Assets().DictionaryLanguage(),
                             [key](const auto& language) { return language.second.contains(key); });
}

void LanguageManager::Reload() {
  // References from Assets and Language, and entries from Find, dangle after this. Listeners and
  // the logged keys stay, and no signal is raised.
  State().languageAssets.reset();
  State().languageSave.reset();
}

}  // namespace tg
