#pragma once

#include <string>
#include <string_view>

namespace tg {

/// The save layer over the preferences. Numbers are kept as scrambled floats under encoded keys;
/// texts are kept as they are.
class SavePrefs {
 public:
  /// A number that was never written, or can't be read, falls back to a plain number that an older
  /// version left under the plain key, and then to `fallback`. Integers are exact up to 2^24.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view text);

  /// Removes a scrambled number.
  static void DeleteKey(std::string_view key);
  /// Removes a plain entry.
  static void DeleteKeyString(std::string_view key);
  static void DeleteAll();
};

}  // namespace tg
