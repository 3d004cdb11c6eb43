#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/assets/sprite.h"

namespace tg {

/// One character or inline picture of a text, with the style that its tags give it.
struct Letter {
  char32_t glyph = 0;
  const Sprite* sprite = nullptr;
  std::optional<Color> color;
  float scale = 1;
};

/// Reads UTF-8 and, with `tags`, <color=#RRGGBB[AA]>, <color=green>, <size=N%> and <sprite
/// name=icon>. It takes any bytes: what is not a good tag stays as text, and what is not UTF-8
/// becomes a question mark.
std::vector<Letter> ParseText(std::string_view text, bool tags);

}  // namespace tg
