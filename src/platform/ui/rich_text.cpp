/*
 * Turns marked-up text into a flat list of letters that each carry their own style. ParseText
 * offers what follows a '<' to TagReader, and whatever that refuses is read on as ordinary
 * characters. TagReader keeps a stack of colours and one of scales, and Styled stamps the top of
 * both on each glyph.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <string>

namespace tg {
namespace {

constexpr size_t kLongestTag = 64;
constexpr float kLargestScale = 4;
constexpr std::string_view kGreen = "7ddc4a";

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text[0]);
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Bytes that can't begin a character get 0 and end as '?'. For C3 A9, one more byte follows, the
  // mask 0x1f leaves 3, and 3 << 6 | 0x29 is 0xE9.
  const int more = lead >= 0xf8 ? 0 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc2 ? 1 : 0;
  char32_t character = lead & (0x3f >> more);
  for (int i = 0; i < more; ++i) {
    // The byte that doesn't fit stays in the text, as it may begin a character of its own.
    if (text.empty() || (text[0] & 0xc0) != 0x80) return '?';
    character = character << 6 | (text[0] & 0x3f);
    text.remove_prefix(1);
  }
  return more == 0 || character > 0x10ffff ? '?' : character;
}

std::optional<std::string_view> After(std::string_view prefix, std::string_view text) {
  return text.starts_with(prefix) ? std::optional(text.substr(prefix.size())) : std::nullopt;
}

class TagReader {
 public:
  /// Acts on what stands between a pair of angle brackets, and says whether it was a tag.
  bool Apply(std::string_view tag, std::vector<Letter>& letters) {
    // A closing tag with nothing open still counts as a tag, so it vanishes from the text.
    if (tag == "/color") return Pop(colors);
    if (tag == "/size") return Pop(scales);
    if (tag == "color=green") return PushColor(kGreen);
    if (const auto digits = After("color=#", tag)) return PushColor(*digits);
    if (const auto percent = After("size=", tag)) return PushScale(*percent);
    const auto name = After("sprite name=", tag);
    const Sprite* sprite = name ? FindSprite("icons/" + std::string(*name)) : nullptr;
    if (sprite) letters.push_back({.sprite = sprite, .scale = Styled(0).scale});
    return sprite;
  }

  Letter Styled(char32_t glyph) const {
    return {.glyph = glyph,
            .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
            .scale = scales.empty() ? 1 : scales.back()};
  }

 private:
  static bool Pop(auto& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  bool PushColor(std::string_view digits) {
    unsigned bits = 0;
    if (digits.size() != 6 && digits.size() != 8) return false;
    // The parse has to reach the end, or "12345g" would pass as a shorter number.
    if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) return false;
    colors.push_back(digits.size() == 6 ? Color::FromRgb(bits)
                                        : Color::FromRgb(bits >> 8, (bits & 255) / 255.f));
    return true;
  }

  bool PushScale(std::string_view percent) {
    float number = 0;
    const char* end = std::from_chars(percent.begin(), percent.end(), number).ptr;
    // A failed parse leaves 0, which is refused here, and so is NaN by the negated test. "150%"
    // gives 1.5, and "900%" is held at 4.
    if (std::string_view(end, percent.end()) != "%" || !(number > 0)) return false;
    scales.push_back(std::min(number / 100, kLargestScale));
    return true;
  }

  std::vector<Color> colors;
  std::vector<float> scales;
};

}  // namespace

std::vector<Letter> ParseText(std::string_view text, bool tags) {
  std::vector<Letter> letters;
  TagReader reader;
  while (!text.empty()) {
    // The '>' must lie within the first 64 bytes, so a stray '<' never sets off a search through a
    // long text.
    const size_t close = tags && text[0] == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (close != text.npos && reader.Apply(text.substr(1, close - 1), letters)) {
      text.remove_prefix(close + 1);
    } else if (const char32_t glyph = TakeCharacter(text); glyph >= ' ' || glyph == '\n') {
      // Control characters other than the line break have been taken from the text but leave no
      // letter.
      letters.push_back(reader.Styled(glyph));
    }
  }
  return letters;
}

}  // namespace tg
