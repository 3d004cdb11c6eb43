/*
 * Reads and writes saved values in one per-run preferences store. A number is written as encoded
 * text under an encoded key; a read tries that entry first, then a plain number under the plain
 * key, then the caller's default. Texts skip the encoding for both key and value.
 */
#include "foundation/save/save_prefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "foundation/save/encoding_data.h"
#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/prefs/preferences.h"

namespace tg {
namespace {

/// Keys whose damage has been logged; some are read every frame.
struct DamagedKeys {
  std::set<std::string> logged;
};

Preferences& Store() { return PerRun<Preferences>(); }

// `emplace` reports true only for a key that is new to the set, which limits the warning to one
// per key. The empty result lets a caller report and return in one statement.
std::nullopt_t ReportDamage(std::string_view key) {
  if (PerRun<DamagedKeys>().logged.emplace(key).second) {
    Log::Warning("The saved number \"{}\" can't be read and counts as missing.", key);
  }
  return std::nullopt;
}

std::optional<float> ScrambledNumber(std::string_view key) {
  const std::optional<std::string> text = Store().GetString(EncodingData::Encode(key));
  if (!text) return std::nullopt;
  if (const std::optional<float> number = EncodingData::Decode(*text)) return number;
  return ReportDamage(key);
}

std::optional<float> PlainFloat(std::string_view key) {
  const std::optional<float> number = Store().GetFloat(key);
  if (number && !std::isfinite(*number)) return ReportDamage(key);
  return number;
}

// The clamp works in double, which holds both limits of int exactly. As a float the upper limit
// would round up to 2^31, and casting that to int is undefined.
int Truncate(float number) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace

int SavePrefs::GetInt(std::string_view key, int fallback) {
  if (const std::optional<float> number = ScrambledNumber(key)) return Truncate(*number);
  // A plain number and the fallback pass through float as well, so 16777217 comes back as
  // 16777216.
  return Truncate(static_cast<float>(Store().GetInt(key).value_or(fallback)));
}

float SavePrefs::GetFloat(std::string_view key, float fallback) {
  if (const std::optional<float> number = ScrambledNumber(key)) return *number;
  return PlainFloat(key).value_or(fallback);
}

std::string SavePrefs::GetString(std::string_view key, std::string_view fallback) {
  return Store().GetString(key).value_or(std::string(fallback));
}

void SavePrefs::SetInt(std::string_view key, int value) {
  SetFloat(key, static_cast<float>(value));
}

void SavePrefs::SetFloat(std::string_view key, float value) {
  Store().SetString(EncodingData::Encode(key), EncodingData::Encode(value));
}

void SavePrefs::SetString(std::string_view key, std::string_view text) {
  Store().SetString(key, text);
}

void SavePrefs::DeleteKey(std::string_view key) { Store().DeleteKey(EncodingData::Encode(key)); }

void SavePrefs::DeleteKeyString(std::string_view key) { Store().DeleteKey(key); }

void SavePrefs::DeleteAll() { Store().DeleteAll(); }

}  // namespace tg
