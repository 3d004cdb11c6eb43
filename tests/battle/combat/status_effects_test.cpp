#include "battle/combat/object_take_damage.h"
#include "battle/movement/enemy_motor.h"
#include "support/tower_test.h"

namespace tg {
namespace {

class StatusEffectsTest : public TowerTest {
 protected:
  StatusEffectsTest() { GamePlay_SpawnEnemies::Instance()->StopRoutines(); }

  static Object& Walker() { return GamePlay_SpawnEnemies::Instance()->Send(EnemyID::enemy0, 0, 0); }

  static float WalkedIn(const Object& enemy, double seconds) {
    const Enemy_Motor& motor = *enemy.Require<Enemy_Motor>();
    const float before = motor.GetDatas().distance;
    Wait(seconds);
    return motor.GetDatas().distance - before;
  }
};

TEST_F(StatusEffectsTest, OnlyTheStrongestSlowCountsAndEachEndsInItsOwnTime) {
  Object& enemy = Walker();
  const float pace = WalkedIn(enemy, 1);
  Status(enemy).Slow(50, 1);
  Status(enemy).Slow(20, 2);
  for (const float share : {0.5f, 0.8f, 1.f}) EXPECT_NEAR(WalkedIn(enemy, 1), pace * share, 0.02);
}

TEST_F(StatusEffectsTest, AVisualHidesWithTheLastEntryOfItsOwnName) {
  Object& enemy = Walker();
  Status(enemy).Stun("Stun", 1);
  Status(enemy).Stun("Stun", 2);
  Status(enemy).Stun("MagicRope", 3);
  EXPECT_EQ(WalkedIn(enemy, 1.5), 0);
  EXPECT_TRUE(Shows(enemy, "Stun"));
  EXPECT_EQ(WalkedIn(enemy, 1), 0);
  EXPECT_FALSE(Shows(enemy, "Stun"));
  EXPECT_TRUE(Shows(enemy, "MagicRope"));
  EXPECT_GT(WalkedIn(enemy, 1), 0);
  EXPECT_FALSE(Shows(enemy, "MagicRope"));
}

TEST_F(StatusEffectsTest, AnEnemyThatLeftTheFieldComesBackClean) {
  Object& enemy = Walker();
  const float pace = WalkedIn(enemy, 1);
  Status(enemy).Slow(50, 1000);
  Health(enemy).SetHpCurrent(1);
  ASSERT_TRUE(WaitUntil([&] { return !enemy.IsActive(); }, 120));
  ASSERT_EQ(&Walker(), &enemy);
  EXPECT_EQ(Lost(enemy), 0);
  EXPECT_NEAR(WalkedIn(enemy, 1), pace, 0.02);
}

TEST_F(StatusEffectsTest, CritsAndWeakeningRaiseAHitInPlaceAndAShieldStopsIt) {
  Object &first = Butt(), &second = Butt();
  Damager hit{.damage = 10, .actions = {DamageAction::crit}};
  Status(first).Weaken(50, 1);
  Hit(&first, hit);
  EXPECT_EQ(Lost(first), 30);
  EXPECT_EQ(hit.damage, 30);

  Status(second).Shield("Shield", 1);
  Hit(&second, hit);
  EXPECT_EQ(Lost(second), 0);
}

}  // namespace
}  // namespace tg
