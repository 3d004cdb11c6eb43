#pragma once

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace tg {

/// Puts the arguments in place of "{0}", "{1}" and so on. It is safe on any text: every other
/// brace, and a placeholder without an argument, stays as it is.
std::string FormatList(std::string_view text, std::span<const std::string> arguments);

template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
  const std::array<std::string, sizeof...(Arguments)> texts{fmt::format("{}", arguments)...};
  return FormatList(text, texts);
}

/// Puts `replacement` in place of every `word`.
std::string ReplaceAll(std::string text, std::string_view word, std::string_view replacement);

/// The numbers of the placeholders that a text has.
std::set<std::size_t> PlaceholdersOf(std::string_view text);

}  // namespace tg
