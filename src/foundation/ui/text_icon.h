/*
 * Builds the tags that put pictures and coloured letters into a text.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/data/game_level.h"
#include "foundation/util/extensions.h"

namespace tg {

/// Pictures to put into a text.
namespace TextIcon {

inline constexpr std::string_view gold = "<sprite name=gold>";
inline constexpr std::string_view gem = "<sprite name=gem>";
inline constexpr std::string_view crystal = "<sprite name=crystal>";
inline constexpr std::string_view heroPoint = "<sprite name=icon_hero_point>";
inline constexpr std::string_view damage = "<sprite name=icon_damage>";
inline constexpr std::string_view health = "<sprite name=icon_health>";

inline std::string Star(GameLevel level) {
  return fmt::format("<sprite name=star_{}>", NameOf(level));
}

// The icon comes first: a value of 50 with `gem` gives the gem's tag, a space and 50.
template <class T>
std::string ToPrice(const T& value, std::string_view icon) {
  return fmt::format("{} {}", icon, value);
}

/// A rank's letter in its colour.
inline std::string EquipmentRank(int rank) {
  // Both arrays are read with the same index, so their order must match.
  constexpr std::array kLetters{"S", "D", "C", "B", "A"};
  constexpr std::array kColors{"ffd617", "b0afaf", "abf601", "13c4ff", "de59ff"};
  // Ranks 1 to 4 give D, C, B and A. Any other, such as 0 or 5, falls back to index 0, the S.
  const int index = rank >= 1 && rank <= 4 ? rank : 0;
  return Extensions::ToColor(kLetters[index], kColors[index]);
}

}  // namespace TextIcon
}  // namespace tg
