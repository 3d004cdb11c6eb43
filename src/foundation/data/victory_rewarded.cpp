/*
 * Scales a fixed list of gifts by how far into the game the stage lies and by the difficulty.
 */
#include "foundation/data/victory_rewarded.h"

#include <algorithm>

#include "foundation/data/resources_data.h"
#include "foundation/save/game_datas.h"
#include "platform/assets/assets.h"

namespace tg {
namespace {

constexpr int kBaseValue = 25, kValuePerStage = 5, kMostValue = 200;
constexpr int kPercentPerDifficulty = 10;

}  // namespace

const VictoryRewarded& VictoryRewarded::Instance() {
  return LoadAsset<VictoryRewarded>("data/VictoryRewarded");
}

void VictoryRewarded::Describe(Fields& fields) { fields.Required("gifts", gifts); }

std::vector<Gift> VictoryRewarded::GetGifts(int stage, int /*stars*/, GameLevel gameLevel) const {
  const int world = GameDatas::WorldCurrent();
  // Counts each earlier world as long as the current one. With 10 stages a world, stage 3 of world
  // 2 is the 13th, worth 5 * 13 + 25 = 90; the 35th reaches the cap of 200.
  const int stagesBefore = ResourcesData::Instance().StageCount(world) * (world - 1);
  const int value = std::min(kValuePerStage * (stagesBefore + stage) + kBaseValue, kMostValue);
  const int percent = 100 + kPercentPerDifficulty * static_cast<int>(gameLevel);
  std::vector<Gift> won = gifts;
  // Divides last, so that rounding down happens once: 1 * 90 * 110 / 100 is 99.
  for (Gift& gift : won) gift.count = gift.count * value * percent / 100;
  return won;
}

}  // namespace tg
