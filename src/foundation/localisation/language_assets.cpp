/*
 * Builds one dictionary, by language and then by key, out of tab-separated tables, and finds
 * faults in it. Load reads the settings and then feeds each table to AddTable, which registers the
 * languages of the header before AddLine stores cells under them. A fault in a row or header does
 * not stop the load: Report logs and keeps it, and Check returns the kept faults with those that
 * show only once the tables are merged.
 */
#include "foundation/localisation/language_assets.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "foundation/localisation/format.h"
#include "platform/assets/assets.h"
#include "platform/base/log.h"
#include "platform/base/paths.h"
#include "platform/device/device.h"

namespace tg {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  // In a blank text nothing is found, and min turns npos into the size. The text is then empty,
  // and the npos + 1 below wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest counts even when it is empty, so there is at least one piece and callers may use
  // front(). The pieces are views into the caller's text.
  pieces.push_back(text);
  return pieces;
}

/// A cell as the player reads it.
std::string Unescape(std::string_view cell) {
  std::string text(cell);
  // The first of these is a backslash and an "n" as typed in the table, not a real line break,
  // which would end the row.
  for (const std::string_view lineBreak : {"\\n", "[*]"}) {
    text = ReplaceAll(std::move(text), lineBreak, "\n");
  }
  std::erase(text, '"');
  return text;
}

}  // namespace

void RegionDefault::Describe(Fields& fields) {
  fields.Required("region", region);
  fields.Required("language", language);
}

LanguageAssets LanguageAssets::Load() {
  auto assets = Value(LoadContent("data/Language")).As<LanguageAssets>();
  // A directory is listed in no particular order. The set sorts the paths, which settles whose
  // definition of a key wins and the order of the languages.
  std::set<std::filesystem::path> tables;
  for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / "text")) {
    if (file.path().extension() == ".tsv") tables.insert(file);
  }
  for (const auto& table : tables) {
    assets.AddTable("content/text/" + table.filename().string(), ReadFile(table));
  }
  return assets;
}

void LanguageAssets::Describe(Fields& fields) {
  fields.Required("languageDefault", languageDefault);
  fields.Optional("regionDefaults", regionDefaults);
}

void LanguageAssets::AddTable(std::string_view file, std::string_view table) {
  const std::vector<std::string_view> lines = Split(table, '\n');
  // Trim takes a leading tab too, so the first cell needs a heading although the loop skips it;
  // without one, the first language would be skipped instead.
  const std::vector<std::string_view> header = Split(Trim(lines.front()), '\t');
  for (auto language = header.begin() + 1; language != header.end(); ++language) {
    if (std::find(header.begin() + 1, language, *language) != language) {
      Report(fmt::format("{}:1", file), fmt::format("Exist key {}", *language));
    }
    // Fails for a language that an earlier table named, so it is listed once and its texts gather
    // in the same map.
    if (dictionaryLanguage.emplace(*language, Texts()).second) languages.emplace_back(*language);
  }
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // Removes the "\r" of Windows line ends, and trailing tabs as well, so empty cells at the end
    // of a row are not counted as columns.
    const std::string_view line = Trim(lines[i]);
    if (!line.empty()) AddLine(fmt::format("{}:{}", file, i + 1), line, header);
  }
}

void LanguageAssets::AddLine(const std::string& where, std::string_view line,
                             const std::vector<std::string_view>& header) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  const std::string_view key = cells.front();
  if (cells.size() != header.size()) {
    Report(where, fmt::format("'{}' has {} columns, not {}", key, cells.size(), header.size()));
  }
  bool repeated = false;
  // Cells beyond the header are dropped, and a language whose cell is missing gets no entry, which
  // Check then reports.
  for (std::size_t column = 1; column < std::min(cells.size(), header.size()); ++column) {
    Texts& texts = dictionaryLanguage.find(header[column])->second;
    // An existing text is left alone. Repeats are counted per language, so two tables may define
    // one key for different languages.
    repeated |= !texts.emplace(key, Entry{Unescape(cells[column]), where}).second;
  }
  if (repeated) Report(where, fmt::format("Exist key {}; line {}", key, line));
}

void LanguageAssets::Report(const std::string& where, const std::string& fault) {
  faults.push_back(where + ": " + fault);
  Log::Warning("{}", faults.back());
}

const std::string& LanguageAssets::LanguageDefault() const {
  const auto found =
      std::ranges::find(regionDefaults, Device::Current().SystemLanguage(), &RegionDefault::region);
  return found == regionDefaults.end() ? languageDefault : found->language;
}

const LanguageAssets::Entry* LanguageAssets::Find(std::string_view key,
                                                  std::string_view language) const {
  const auto texts = dictionaryLanguage.find(language);
  if (texts == dictionaryLanguage.end()) return nullptr;
  const auto entry = texts->second.find(key);
  return entry == texts->second.end() ? nullptr : &entry->second;
}

std::vector<std::string> LanguageAssets::Check() const {
  std::vector<std::string> found = faults;

  std::set<std::string> defaults{languageDefault};
  for (const RegionDefault& pair : regionDefaults) defaults.insert(pair.language);
  for (const std::string& language : defaults) {
    if (dictionaryLanguage.contains(language)) continue;
    found.push_back(fmt::format("content/data/Language.yaml: no table has {}", language));
  }

  Texts originals;
  for (const std::string& language : languages) {
    const Texts& texts = dictionaryLanguage.at(language);
    // Keeps what is already there, so a key's original comes from the first language, in header
    // order, that has it.
    originals.insert(texts.begin(), texts.end());
  }
  for (const auto& [key, original] : originals) {
    for (const std::string& language : languages) {
      const Entry* entry = Find(key, language);
      if (!entry || entry->text.empty()) {
        found.push_back(fmt::format("{}: '{}' has no text in {}", original.where, key, language));
      } else if (PlaceholdersOf(entry->text) != PlaceholdersOf(original.text)) {
        // Sets of numbers are compared, so order and repetition are free: "{1}/{0}" matches "{0}
        // of {1}", but "{0}" alone does not.
        found.push_back(
            fmt::format("{}: '{}' has other placeholders in {}", entry->where, key, language));
      }
    }
  }
  return found;
}

}  // namespace tg
