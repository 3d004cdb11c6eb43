#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/data/game_level.h"
#include "foundation/data/hero_id.h"
#include "foundation/data/tower_id.h"

namespace tg {

/// Who a player is and how far they have come.
struct Profile {
  struct HeroEntry {
    HeroID id;
    bool unlocked;
    int level, skinIndex;
  };
  struct TowerEntry {
    TowerID id;
    int rank;
    bool unlocked;
  };

  static Profile GetMine();

  std::string name, id;
  std::vector<std::pair<GameLevel, int>> stars;
  std::vector<HeroEntry> heroes;
  std::vector<TowerEntry> towers;
};

}  // namespace tg
