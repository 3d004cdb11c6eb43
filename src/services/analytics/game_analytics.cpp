/*
 * Turns a battle's progress into analytics events, with the numbers sent as text.
 */
#include "services/analytics/game_analytics.h"

#include <fmt/format.h>

#include "platform/base/enum_names.h"
#include "platform/online/analytics.h"

namespace tg::GameAnalytics {

void LogEventPlayStage(int stage, GameLevel gameLevel) {
  Analytics::LogEvent(fmt::format("play_stage_{}", NameOf(gameLevel)),
                      {{"stage", std::to_string(stage)}});
}

// Stage 3 goes into the name, as play_stage_3_level_ and the level's name, and only the wave is a
// parameter.
void LogEventPlayStage(int stage, GameLevel gameLevel, int wave) {
  Analytics::LogEvent(fmt::format("play_stage_{}_level_{}", stage, NameOf(gameLevel)),
                      {{"wave", std::to_string(wave)}});
}

}  // namespace tg::GameAnalytics
