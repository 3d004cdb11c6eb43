/*
 * Checks the timing of the attack loop in Base_Attack by counting calls to an attack that does
 * nothing else. The tests switch the counter's flags between stretches of game time and compare
 * the number of calls in each.
 */
#include "battle/combat/base_attack.h"
#include "foundation/time/time_game.h"
#include "platform/scene/clock.h"
#include "support/tower_test.h"

namespace tg {
namespace {

/// Acts on every call that it is allowed, and notes when.
class Counter : public Base_Attack {
 public:
  float TimeAttack() const override { return 1; }
  bool CanAttack() const override { return Base_Attack::CanAttack() && allowed; }

  bool allowed = true, finds = true, stunnedByItsAct = false;
  int calls = 0;

 protected:
  bool Attack() override {
    // Counts an attempt even if it finds nothing, so that retries show up as well.
    ++calls;
    if (stunnedByItsAct) allowed = false;
    return finds;
  }
};

class AttackLoopTest : public TowerTest {
 protected:
  AttackLoopTest() : counter(Object::Create("Counter").Add<Counter>()) {}

  /// The calls made over so many seconds of game time.
  int CallsIn(double seconds) {
    const int before = counter.calls;
    Wait(seconds);
    return counter.calls - before;
  }

  Counter& counter;
};

TEST_F(AttackLoopTest, ActsAfterItsStartThenOncePerCycleOrRetriesEveryFifthOfASecond) {
  counter.OnObjectInited();
  EXPECT_EQ(counter.calls, 0);
  Step(2);
  EXPECT_EQ(counter.calls, 1);
  // With a cycle of one second, calls fall about 1 and 2 seconds on; the third is just out of
  // reach.
  EXPECT_EQ(CallsIn(2.9), 2);

  counter.finds = false;
  // Lets the running cycle end and its first failed attempt pass. From there, a try every 0.2
  // seconds makes 5 in a second.
  Wait(1.1);
  EXPECT_EQ(CallsIn(1), 5);
}

TEST_F(AttackLoopTest, ACycleBeginsOnlyOnceTheAttackerMayActAgainAndCanBeCutShort) {
  counter.stunnedByItsAct = true;
  counter.OnObjectInited();
  Step(2);
  counter.stunnedByItsAct = false;
  EXPECT_EQ(CallsIn(3), 0);
  // The full second is counted from here, not from the act: nothing by 0.9, one call by 1.1.
  counter.allowed = true;
  EXPECT_EQ(CallsIn(0.9), 0);
  EXPECT_EQ(CallsIn(0.2), 1);

  counter.ignoreWaitAttack = true;
  EXPECT_EQ(CallsIn(0.1), 1);
  // The flag serves for one wait and is cleared by the loop.
  EXPECT_FALSE(counter.ignoreWaitAttack);
}

TEST_F(AttackLoopTest, NothingActsWhileTimeStandsOrAfterTheBattleHasEnded) {
  // Failing attempts repeat every fifth of a second, so even the half second below must contain
  // some.
  counter.finds = false;
  counter.OnObjectInited();
  Step(2);
  TimeGame::SetTimeScalePauseGame(0);
  EXPECT_EQ(CallsIn(2), 0);
  TimeGame::SetTimeScalePauseGame(1);
  EXPECT_GT(CallsIn(0.5), 0);

  GamePlay_Controller::Instance()->EndGame(false, true);
  EXPECT_EQ(CallsIn(10), 0);
}

}  // namespace
}  // namespace tg
