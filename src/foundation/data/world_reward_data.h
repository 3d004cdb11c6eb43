#pragma once

#include <compare>
#include <vector>

#include "foundation/data/game_level.h"
#include "foundation/data/gift.h"
#include "foundation/data/record.h"

namespace tg {

/// Gifts for gathering stars in a world. Its name is "World Reward " and its number.
struct WorldRewardData : Record {
  struct Star {
    void Describe(Fields& fields);

    GameLevel gameLevel = GameLevel::normal;
    int stars = 0;
  };

  void Describe(Fields& fields) override;
  std::strong_ordering CompareTo(const WorldRewardData& other) const {
    return ParseName() <=> other.ParseName();
  }

  /// The number in its name.
  int ParseName() const;
  /// Whether the player has the stars, collected or not.
  bool Claimable() const;
  bool Collected() const;
  /// Only sets the flag: the caller credits the gifts.
  void Collect() const;

  int world = 0;
  std::vector<Gift> gifts;
  std::vector<Star> stars;
};

}  // namespace tg
