#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

class Fields;

/// Which language a device starts in.
struct RegionDefault {
  std::string region;    ///< A system language, such as "de".
  std::string language;  ///< As the tables' headers name it.

  void Describe(Fields& fields);
};

/// Every text of the game in every language, merged from tab-separated tables.
class LanguageAssets {
 public:
  struct Entry {
    std::string text;
    std::string where;  ///< As in "content/text/menu.tsv:12".
  };
  using Texts = std::map<std::string, Entry, std::less<>>;
  using Dictionary = std::map<std::string, Texts, std::less<>>;

  /// content/data/Language.yaml with all of content/text/*.tsv, in the order of their names.
  static LanguageAssets Load();

  void Describe(Fields& fields);
  /// Merges a table in. The first definition of a key wins.
  void AddTable(std::string_view file, std::string_view table);

  /// The language for this device's system language.
  const std::string& LanguageDefault() const;
  /// In the order in which the headers first name them.
  const std::vector<std::string>& Languages() const { return languages; }
  const Dictionary& DictionaryLanguage() const { return dictionaryLanguage; }
  /// Null when that language has no such key.
  const Entry* Find(std::string_view key, std::string_view language) const;

  /// What is wrong with the tables, a line each: keys defined twice, texts that a language lacks,
  /// and placeholders that differ between languages.
  std::vector<std::string> Check() const;

 private:
  void AddLine(const std::string& where, std::string_view line,
               const std::vector<std::string_view>& header);
  void Report(const std::string& where, const std::string& fault);

  std::string languageDefault;
  std::vector<RegionDefault> regionDefaults;
  std::vector<std::string> languages;
  Dictionary dictionaryLanguage;
  std::vector<std::string> faults;
};

}  // namespace tg
