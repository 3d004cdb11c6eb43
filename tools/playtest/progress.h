#pragma once

#include "foundation/data/game_level.h"

namespace tg {

/// One battle of the campaign.
struct Stage {
  int world = 1, number = 1;
  GameLevel level = GameLevel::normal;
};

enum class Progress {
  typical,  ///< Of a player who has won each earlier battle once, and has bought nothing with gems.
  full,     ///< The most that can be reached.
};

/// Writes that much progress into a fresh save.
void GrantProgress(const Stage& stage, Progress progress);

/// Loads the stage's battle, as the stage board does, with whatever the save holds. There is no
/// lesson in it.
void EnterStage(const Stage& stage);

}  // namespace tg
