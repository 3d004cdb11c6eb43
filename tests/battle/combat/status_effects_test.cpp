/*
 * Measures status effects by what they do to a live enemy: the distance it walks, the health it
 * loses and the visuals it shows. WalkedIn both advances the simulated clock and measures, so the
 * order of calls in a test is its timeline. An effect's duration is used up by the measurements
 * that follow it.
 */
#include <functional>

#include "battle/combat/object_take_damage.h"
#include "battle/movement/enemy_motor.h"
#include "combatants/projectiles/hazards.h"
#include "foundation/pool/pooling_manager.h"
#include "support/tower_test.h"

namespace tg {
namespace {

class StatusEffectsTest : public TowerTest {
 protected:
  StatusEffectsTest() { GamePlay_SpawnEnemies::Instance()->StopRoutines(); }

  static Object& Walker() { return GamePlay_SpawnEnemies::Instance()->Send(EnemyID::enemy0, 0, 0); }

  // Each call lets the battle run on by `seconds`, so consecutive calls measure consecutive slices
  // of time, not the same one.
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
  // The three seconds see 50 percent off, then 20 once the stronger slow has ended, then none. If
  // the slows added up, the first second would give 0.3 of the pace.
  for (const float share : {0.5f, 0.8f, 1.f}) EXPECT_NEAR(WalkedIn(enemy, 1), pace * share, 0.02);
}

// A walker keeps its pace between changes, so each effect must tell it of its start and its end.
TEST_F(StatusEffectsTest, EveryEffectOnAPaceTakesHoldAtOnceAndEndsInItsTime) {
  struct Case {
    const char* name;
    std::function<void(Character_Affect&)> apply;
    float share;  ///< Of the pace, for the first second.
    // Does nothing for effects that carry a duration. AddSpeed takes none, so its case must remove
    // the same -40 itself.
    std::function<void(Character_Affect&)> lift = [](Character_Affect&) {};
  };
  const Case cases[]{
      {"freeze", [](Character_Affect& status) { status.Freeze(1); }, 0},
      {"weaken", [](Character_Affect& status) { status.Weaken(30, 1); }, 0},
      {"speedup", [](Character_Affect& status) { status.Speedup(50, 1); }, 1.5f},
      {"speed", [](Character_Affect& status) { status.AddSpeed(-40); }, 0.6f,
       [](Character_Affect& status) { status.RemoveSpeed(-40); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Object& enemy = Walker();
    const float pace = WalkedIn(enemy, 1);
    test.apply(Status(enemy));
    EXPECT_NEAR(WalkedIn(enemy, 1), pace * test.share, 0.02);
    test.lift(Status(enemy));
    // The measurement before this ends just about when a one-second effect does. The short wait
    // moves past that edge, so the next one sees only the restored pace.
    Wait(0.1);
    EXPECT_NEAR(WalkedIn(enemy, 1), pace, 0.02);
  }
}

TEST_F(StatusEffectsTest, AVisualHidesWithTheLastEntryOfItsOwnName) {
  Object& enemy = Walker();
  Status(enemy).Stun("Stun", 1);
  Status(enemy).Stun("Stun", 2);
  Status(enemy).Stun("MagicRope", 3);
  // At 1.5 s the first stun is over, but the second still holds the shared visual. At 2.5 s only
  // the rope is left. The last second spans the rope's end at 3 s, so the enemy walks for about
  // half of it.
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
  // The pool must hand back the same object, or the checks below would pass on an enemy that never
  // had the slow or the lost health.
  ASSERT_EQ(&Walker(), &enemy);
  EXPECT_EQ(Lost(enemy), 0);
  EXPECT_NEAR(WalkedIn(enemy, 1), pace, 0.02);
}

TEST_F(StatusEffectsTest, CritsAndWeakeningRaiseAHitInPlaceAndAShieldStopsIt) {
  Object &first = Butt(), &second = Butt();
  Damager hit{.damage = 10, .actions = {DamageAction::crit}};
  Status(first).Weaken(50, 1);
  Hit(&first, hit);
  // The crit doubles 10 to 20 and the weakening adds half: 30. The hit itself keeps the raised
  // figure.
  EXPECT_EQ(Lost(first), 30);
  EXPECT_EQ(hit.damage, 30);

  Status(second).Shield("Shield", 1);
  Hit(&second, hit);
  EXPECT_EQ(Lost(second), 0);
}

// A weakened victim takes half as much again at every tick or round, and no more than that.
TEST_F(StatusEffectsTest, ABleedOrABurningPatchHurtsAWeakenedVictimAlikeAtEveryTick) {
  const auto losses = [](Object& victim) {
    std::vector<float> each;
    for (int second = 0; second < 3; ++second) {
      const float before = Lost(victim);
      Wait(1);
      each.push_back(Lost(victim) - before);
    }
    return each;
  };
  Object& bleeding = Butt();
  Status(bleeding).Weaken(50, 100);
  Status(bleeding).Bleed("Poison", Damager::Make(10, nullptr), 10);
  // 10 and a half more is 15 at each tick. Raising the stored damage again each time would give
  // 15, 22.5, 33.75.
  EXPECT_THAT(losses(bleeding), testing::Each(testing::FloatEq(15)));

  Object& burning = Butt(4);
  Status(burning).Weaken(50, 100);
  PoolingManager::Take<Burn>(Template::Named("items/spores"), burning.Position())
      .Fire(Damager::Make(10, nullptr), 10, 0.5f, LayerMask::Of(burning.GetLayer()));
  // Shifts the one-second windows by half a second, to keep a round of the patch off the edge
  // between two of them.
  Wait(0.5);
  EXPECT_THAT(losses(burning), testing::Each(testing::FloatEq(15)));
}

}  // namespace
}  // namespace tg
