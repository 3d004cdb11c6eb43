#pragma once

#include <algorithm>
#include <limits>

namespace tg {

// How far progress goes. A saved value beyond these reads as the nearest one within them.

inline constexpr int kWorldCount = 5;
inline constexpr int kMostStars = 3;
inline constexpr int kTowerRankMax = 4;
inline constexpr int kHeroLevelMax = 20;
inline constexpr int kHeroSkillLevelMax = 5;
inline constexpr int kPetLevelMax = 60;
inline constexpr int kEquipmentLevelMax = 30;
inline constexpr int kEquipmentRankMax = 5;

/// A balance or a count with `amount` added. One that is already at the top stays there.
inline int Raised(int balance, int amount) {
  return std::min(balance, std::numeric_limits<int>::max() - amount) + amount;
}

}  // namespace tg
