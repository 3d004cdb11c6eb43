#pragma once

#include <vector>

#include "foundation/data/game_level.h"
#include "foundation/data/hero_id.h"
#include "foundation/data/tower_id.h"

namespace tg {

enum class GameMode { normal };

/// What the menu hands to the next battle, and the rules that follow from it. It outlasts scenes,
/// but is never saved.
class GameSetup {
 public:
  static constexpr int kLives = 20;

  /// A stage of the current world.
  static int StageSelected();
  static void SetStageSelected(int stage);
  static GameLevel GetGameLevel();
  /// Posts `GameLevelChanged`, even if it is the same.
  static void SetGameLevel(GameLevel gameLevel);
  static GameMode GetGameMode() { return GameMode::normal; }

  /// The team, with the guest of stage 4. Each has a record.
  static std::vector<HeroID> HeroesUsed();
  /// What the build ring offers, in its order.
  static std::vector<TowerID> TowersUsed();
  /// The battle gold at the start.
  static int Gold();
  /// What each hero gains by fighting all the waves.
  static int ExpForVictory();

  /// The most lives that may be lost for a mission: 1 is that for three stars, 2 for two.
  static int GetLostAliveForStageMission(int mission);
  static int GetStarsForVictory(int livesLost);
};

}  // namespace tg
