/*
 * Gathers the progress counters of the opened save into one value, writes them as a line of text,
 * reads such a line back and compares two values. ToText and FromText share one format, so a field
 * added to one has to be added to the other and to the comparison.
 */
#include "playtest/earned.h"

#include <cstdio>

#include <fmt/format.h>

#include "foundation/data/game_level.h"
#include "foundation/data/progress_limits.h"
#include "foundation/data/quest_value.h"
#include "foundation/save/game_datas.h"

namespace tg {

Earned Earned::Now() {
  Earned earned;
  for (int world = 1; world <= kWorldCount; ++world) {
    earned.stages += GameDatas::GetStageCurrent(world);
    for (const GameLevel level : kGameLevels)
      earned.stars += GameDatas::GetStarsTotal(world, level);
  }
  earned.crystals = GameDatas::Crystal();
  earned.kills = QuestValue::countKillEnemies.IntValue();
  earned.wins = QuestValue::countStageWin.IntValue();
  return earned;
}

std::string Earned::ToText() const {
  return fmt::format("stars={} stages={} crystals={} kills={} wins={}", stars, stages, crystals,
                     kills, wins);
}

std::optional<Earned> Earned::FromText(std::string_view text) {
  Earned earned;
  int length = 0;
  const std::string line(text);
  // The %n isn't counted among the five and stores how far the reading came, so a line with
  // anything after the last number, as wins=1x, is refused like one with a field missing.
  if (std::sscanf(line.c_str(), "stars=%d stages=%d crystals=%d kills=%d wins=%d%n", &earned.stars,
                  &earned.stages, &earned.crystals, &earned.kills, &earned.wins, &length) != 5 ||
      length != std::ssize(line)) {
    return std::nullopt;
  }
  return earned;
}

bool Earned::Covers(const Earned& other) const {
  return stars >= other.stars && stages >= other.stages && crystals >= other.crystals &&
         kills >= other.kills && wins >= other.wins;
}

}  // namespace tg
