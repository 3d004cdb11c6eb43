/*
 * Reads and writes go to a map in memory, while a set of keys records which entries were touched.
 * Commit hands both to the file and empties the set only when that succeeds, so failed writes stay
 * queued. Before Open there is no file, and Commit just forgets the queued keys.
 */
#include "platform/prefs/preferences.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "platform/base/log.h"
#include "platform/prefs/prefs_file.h"

namespace tg {

Preferences::Preferences() = default;
// PrefsFile is a complete type only here, which unique_ptr needs to delete it.
Preferences::~Preferences() = default;

void Preferences::Open(const std::filesystem::path& folder) {
  // The old file goes first: its lock would otherwise refuse a second opening of the same folder.
  file.reset();
  file = std::make_unique<PrefsFile>(folder);
  values = file->Load();
  unsaved.clear();
}

void Preferences::Commit() {
  if (unsaved.empty()) return;
  try {
    if (file) file->Write(unsaved, values);
  } catch (const std::exception& error) {
    // A full disk or a read-only file is trouble from outside, which the game plays through.
    if (!lastCommitFailed) Log::Warning("Progress could not be saved, retrying: {}", error.what());
    lastCommitFailed = true;
    return;
  }
  unsaved.clear();
  if (std::exchange(lastCommitFailed, false)) Log::Info("Progress is being saved again.");
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::optional<std::string> Preferences::GetString(std::string_view key) const {
  if (const auto* text = Find<std::string>(key)) return *text;
  return std::nullopt;
}

std::optional<int> Preferences::GetInt(std::string_view key) const {
  using Limits = std::numeric_limits<int>;
  const auto* number = Find<std::int64_t>(key);
  if (!number) return std::nullopt;
  // A number too large for int is held to the limit: 3000000000 gives 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max()));
}

std::optional<float> Preferences::GetFloat(std::string_view key) const {
  if (const auto* number = Find<double>(key)) return static_cast<float>(*number);
  return std::nullopt;
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = values.try_emplace(std::string(key));
  // A new entry begins as an empty string, so without isNew a first write of an empty string would
  // pass as unchanged and not be saved.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  unsaved.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key))) unsaved.emplace(key);
}

void Preferences::DeleteAll() {
  // A key queued without a value tells the file to delete its row.
  for (const auto& entry : values) unsaved.insert(entry.first);
  values.clear();
}

}  // namespace tg
