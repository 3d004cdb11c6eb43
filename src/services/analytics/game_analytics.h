#pragma once

#include "foundation/data/game_level.h"

/// The events that tell how far players get.
namespace tg::GameAnalytics {

/// A battle has started.
void LogEventPlayStage(int stage, GameLevel gameLevel);
/// One of its waves has.
void LogEventPlayStage(int stage, GameLevel gameLevel, int wave);

}  // namespace tg::GameAnalytics
