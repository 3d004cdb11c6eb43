/*
 * Takes one enemy kind at a time through two lives in a single battle. EveryEnemy turns the
 * suite's number into an EnemyID, and the test lets that enemy walk, fight and fall, then sends
 * the kind again and lets it leave by the exit. The steps build on each other: the second enemy is
 * the same object only because the first has gone inactive and returned to its pool.
 */
#include <algorithm>

#include <fmt/format.h>

#include "battle/controller/game_play_data.h"
#include "combatants/enemies/special_attacks.h"
#include "support/enemy_test.h"
#include "support/sound_log.h"

namespace tg {
namespace {

class EveryEnemy : public EnemyTest, public testing::WithParamInterface<int> {
 protected:
  static EnemyID Kind() {
    return Value(Node::Scalar(fmt::format("enemy{}", GetParam()))).As<EnemyID>();
  }
};

// The upper bound of Range is left out, so this runs 0 to 23.
INSTANTIATE_TEST_SUITE_P(Greenmarch, EveryEnemy, testing::Range(0, 24));
// The snowball, which leaves another enemy behind, has tests of its own.
INSTANTIATE_TEST_SUITE_P(Rimefells, EveryEnemy, testing::Range(25, 45));

TEST_P(EveryEnemy, WalksFightsFallsAndComesBackToReachTheExit) {
  Object& enemy = Send(Kind());
  const EnemyData& numbers = enemy.Require<Enemy_Data>()->Record();
  ASSERT_TRUE(WaitCounting([&] { return Walked(enemy) > 3.5f; }, 3));

  if (const auto* slide = enemy.Get<Enemy42_Slide>())
    ASSERT_TRUE(WaitCounting([&] { return !slide->Slide(); }, 2));

  Object& ally = Ally(enemy, 0.6f);
  // A kind without damage must leave the ally unhurt for the full six seconds, so running out of
  // time is the expected result there.
  EXPECT_EQ(WaitCounting([&] { return Lost(ally) > 0; }, 6), numbers.damage > 0);
  ally.SetActive(false);

  const int gold = GamePlay_Data::Instance()->Gold();
  SoundLog sounds;
  Fell(enemy);
  EXPECT_EQ(GamePlay_Data::Instance()->Gold(), gold + numbers.price);
  EXPECT_FALSE(sounds.Take().empty());
  ASSERT_TRUE(WaitCounting([&] { return !enemy.IsActive(); }, 6));

  sounds.Take();
  ASSERT_EQ(&Send(Kind(), 20), &enemy);
  EXPECT_EQ(Lost(enemy), 0);
  // Any that it summons are felled, so that only its own escape costs lives.
  const auto hasLeft = [&] {
    for (Object* other : Living()) {
      if (other != &enemy) Fell(*other);
    }
    return !enemy.IsActive();
  };
  ASSERT_TRUE(WaitCounting(hasLeft, 60));
  EXPECT_EQ(GamePlay_Data::Instance()->Health(), GamePlay_Data::MaxHealth() - numbers.life);
  EXPECT_EQ(std::ranges::count(sounds.Take(), "life_lost"), 1) << "once, however many lives";
}

}  // namespace
}  // namespace tg
