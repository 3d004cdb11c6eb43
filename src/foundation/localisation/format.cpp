/*
 * Fills numbered placeholders in one pass from left to right and lists the numbers a text uses,
 * with one helper to recognise a placeholder for both.
 */
#include "foundation/localisation/format.h"

#include <charconv>
#include <optional>

namespace tg {
namespace {

struct Placeholder {
  std::size_t number, length;
};

std::optional<Placeholder> PlaceholderAtStart(std::string_view text) {
  if (!text.starts_with('{')) return std::nullopt;
  std::size_t number = 0;
  const auto [stop, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
  const std::size_t closing = stop - text.data();
  // For "{12} left" the number is 12, closing is 3 and the length 4. "{}", "{x}" and a number too
  // big for size_t count as plain text.
  if (error != std::errc() || !text.substr(closing).starts_with('}')) return std::nullopt;
  return Placeholder{number, closing + 1};
}

}  // namespace

std::string FormatList(std::string_view text, std::span<const std::string> arguments) {
  std::string result;
  while (!text.empty()) {
    const std::optional<Placeholder> placeholder = PlaceholderAtStart(text);
    if (placeholder && placeholder->number < arguments.size()) {
      // The argument is not scanned in its turn, so a "{1}" inside it stays.
      result += arguments[placeholder->number];
      text.remove_prefix(placeholder->length);
    } else {
      result += text.front();
      text.remove_prefix(1);
    }
  }
  return result;
}

std::string ReplaceAll(std::string text, std::string_view word, std::string_view replacement) {
  // Steps past the replacement, so that one containing the word is not matched again. The word
  // must not be empty: it would be found at every step and the loop would not end.
  for (std::size_t at = 0; (at = text.find(word, at)) != text.npos; at += replacement.size()) {
    text.replace(at, word.size(), replacement);
  }
  return text;
}

std::set<std::size_t> PlaceholdersOf(std::string_view text) {
  std::set<std::size_t> numbers;
  for (; !text.empty(); text.remove_prefix(1)) {
    if (const auto placeholder = PlaceholderAtStart(text)) numbers.insert(placeholder->number);
  }
  return numbers;
}

}  // namespace tg
