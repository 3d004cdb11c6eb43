#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tg {

/// What the save holds of the progress that a battle can only add to.
struct Earned {
  int stars = 0, stages = 0, crystals = 0, kills = 0, wins = 0;

  /// Read from the save of this run.
  static Earned Now();
  /// As "stars=3 stages=2 crystals=120 kills=41 wins=1".
  std::string ToText() const;
  static std::optional<Earned> FromText(std::string_view text);

  /// Whether nothing of `other` is missing here.
  bool Covers(const Earned& other) const;
  bool operator==(const Earned&) const = default;
};

}  // namespace tg
