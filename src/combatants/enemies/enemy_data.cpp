/*
 * Scales an enemy's health and damage by one shared factor.
 */
#include "combatants/enemies/enemy_data.h"

#include "foundation/save/game_setup.h"

namespace tg {
namespace {

constexpr std::array kScaleByDifficulty{1.2f, 1.5f, 2.f};

}  // namespace

void Enemy_Data::Describe(Fields& fields) { DescribeStats<EnemyData>(fields); }

float Enemy_Data::HpScale() const {
  // The level is used as an index, so it must lie between 0 and 2. At index 1 a priority enemy
  // gets 1.5 * 2 = 3, which turns 100 health into 300.
  return kScaleByDifficulty[static_cast<int>(GameSetup::GetGameLevel())] * (priority ? 2 : 1);
}

}  // namespace tg
