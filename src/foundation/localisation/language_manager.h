#pragma once

#include <string>
#include <string_view>

#include "foundation/localisation/language_assets.h"
#include "platform/base/signal.h"

namespace tg {

/// Knows the current language and looks texts up in it.
class LanguageManager {
 public:
  /// Holds the player's choice as a plain text, and is absent until they have made one.
  static constexpr std::string_view kSaveKey = "Language";

  /// Loaded on first use.
  static LanguageAssets& Assets();

  /// The saved choice, or else the language for this device.
  static const std::string& Language();
  /// Saves the choice and raises `OnLanguageChanged`.
  static void SetLanguage(std::string language);
  static Signal<>& OnLanguageChanged();

  /// Falls back as `ToLanguage` does.
  static std::string GetText(std::string_view key, std::string_view language);
  static std::string GetText(std::string_view key) { return GetText(key, Language()); }
  /// Whether any language has the key.
  static bool HasText(std::string_view key);

  /// Forgets the tables and the language, so that both are looked up again.
  static void Reload();
};

}  // namespace tg
