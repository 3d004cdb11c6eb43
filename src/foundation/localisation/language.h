#pragma once

// All that most code needs to show a text: `Format(ToLanguage("wave_of"), wave, waves)`.

#include <string>
#include <string_view>

#include "foundation/localisation/format.h"

namespace tg {

class Value;

inline namespace LanguageExtention {

/// The key's text in the current language, else in the default language. A key without any text
/// stands for itself and is logged as an error, which fails a test or a playtest.
std::string ToLanguage(std::string_view key);

}  // namespace LanguageExtention

/// A content field that names a text. Reading it checks that the text exists.
struct TextKey {
  std::string key;

  std::string Text() const { return ToLanguage(key); }
  bool IsEmpty() const { return key.empty(); }
};

void Read(const Value& value, TextKey& key);

}  // namespace tg
