// The enemies of the second world as they are shipped, in a real battle.

#include <set>

#include "battle/controller/game_play_data.h"
#include "battle/effects/ice_road.h"
#include "combatants/enemies/special_attacks.h"
#include "combatants/projectiles/hazards.h"
#include "combatants/projectiles/single_shots.h"
#include "support/enemy_test.h"

namespace tg {
namespace {

using enum EnemyID;

using RimefellEnemyTest = EnemyTest;

// Which ball and rider appear varies from round to round, so forty rounds are played to meet both
// sizes and all five riders.
TEST_F(RimefellEnemyTest, ASnowballLetsOutOneRiderOfItsSizeAndTheCountNeverDrops) {
  std::set<std::string> riders;
  for (int i = 0; i < 40; ++i) {
    Object& ball = Send(enemy24, 6);
    const bool big = ball.RequireInChildren<Skeleton>()->Skin() == "big";
    // Every other ball falls while stunned, so letting out the rider must not depend on the ball
    // being free to act.
    if (i % 2) Status(ball).Stun("Stun", 5);
    Fell(ball);
    // The wait succeeds if the count ever leaves 1, so the expected false means that it held
    // throughout. A gap between losing the ball and counting the rider could end the wave too
    // early.
    EXPECT_FALSE(WaitUntil([] { return Waves().EnemiesCount() != 1; }, 0.1));
    ASSERT_EQ(Living().size(), 1);
    Object& rider = *Living().front();
    // The rider takes over the ball's place on the road, 6 plus the little walked since, instead
    // of starting again from the entrance.
    EXPECT_NEAR(Walked(rider), 6.1, 0.2);
    // Compares two truths: the rider must have more health than its ball when the ball is big, and
    // must not when it is small.
    EXPECT_EQ(Health(rider).HpMax() > Health(ball).HpMax(), big);
    riders.insert(rider.Name());
    Fell(rider);
    EXPECT_EQ(Waves().EnemiesCount(), 0);
  }
  EXPECT_EQ(riders.size(), 5);
}

TEST_F(RimefellEnemyTest, ASnowballThatReachesTheExitCostsALifeAndLetsNobodyOut) {
  const Object& ball = Send(enemy24, 15);
  ASSERT_TRUE(WaitCounting([&] { return !ball.IsActive(); }, 60));
  EXPECT_EQ(Waves().EnemiesCount(), 0);
  // Exactly one life is gone, and the count above is 0, so leaving by the exit is not treated as a
  // fall that frees a rider.
  EXPECT_EQ(GamePlay_Data::Instance()->Health(), GamePlay_Data::MaxHealth() - 1);
}

TEST_F(RimefellEnemyTest, AMineOutlivesItsSapperAndGoesOffOnlyUnderOurSide) {
  Object& sapper = Stand(enemy26, {0, 0});
  ASSERT_TRUE(WaitUntil([] { return Count<Mine>() == 1; }, 1));
  Fell(sapper);
  // An enemy stands right on the mine and an ally 1.5 away. Neither may set it off during the next
  // three seconds.
  const Object &fellow = Stand(enemy24, {0, 0}), &far = Ally(fellow, 1.5f);
  EXPECT_FALSE(WaitUntil([] { return Count<Mine>() == 0; }, 3));
  const Object& near = Ally(fellow, 0.3f);
  ASSERT_TRUE(WaitUntil([] { return Count<Mine>() == 0; }, 0.5));
  // The blast hurts the ally at 0.3 but neither the one at 1.5 nor the enemy on top of it.
  EXPECT_NEAR(Lost(near), 55, 0.01);
  EXPECT_EQ(Lost(far), 0);
  EXPECT_EQ(Lost(fellow), 0);
}

TEST_F(RimefellEnemyTest, TheSeerStopsToCallThreeWhoWalkOnAheadOfIt) {
  const Object& seer = Send(enemy27);
  ASSERT_TRUE(WaitCounting([] { return Waves().EnemiesCount() > 1; }, 1));
  // The call comes when the seer has covered about 3 of its road.
  EXPECT_NEAR(Walked(seer), 3, 0.05);
  Wait(4);
  EXPECT_EQ(Waves().EnemiesCount(), 4);
  ASSERT_EQ(Living().size(), 4);
  // One comparison covers both sides: each of the called must be past 5.5, and the seer itself
  // must not be.
  for (const Object* enemy : Living()) EXPECT_EQ(Walked(*enemy) > 5.5f, enemy != &seer);
}

TEST_F(RimefellEnemyTest, ASeerThatFallsAtAnyMomentOfItsCallLeavesAWaveThatCanBeCleared) {
  // Steps through 0.1, 0.25, 0.4 and so on up to 1.9, so that the fall lands before, during and
  // after the call.
  for (float fallsAt = 0.1f; fallsAt < 2; fallsAt += 0.15f) {
    SCOPED_TRACE(fallsAt);
    BeginBattle();
    SendHeroesHome();
    Object& seer = Send(enemy27);
    Wait(fallsAt);
    Fell(seer);
    // Taken right after the fall. Whoever is counted now must be all there will be, since a late
    // arrival or a dropped one would change the number in the next three seconds.
    const int called = Waves().EnemiesCount();
    EXPECT_FALSE(WaitUntil([&] { return Waves().EnemiesCount() != called; }, 3));
    // Each enemy in the count must also exist on the field. One that was counted but never
    // appeared could not be felled, and the wave would never reach 0.
    ASSERT_EQ(Living().size(), called);
    for (Object* enemy : Living()) Fell(*enemy);
    ASSERT_EQ(Waves().EnemiesCount(), 0);
  }
}

TEST_F(RimefellEnemyTest, ThoseCalledBeyondTheExitLeaveTheCount) {
  // The scout measures the road: when it vanishes at the exit, the distance it walked is the
  // road's length.
  const Object& scout = Send(enemy28, 15);
  ASSERT_TRUE(WaitCounting([&] { return !scout.IsActive(); }, 60));
  // Only 0.7 before the end, so those called ahead of the seer are placed past the exit. They must
  // still be taken off the count, as must the seer when it walks out.
  Send(enemy27, Walked(scout) - 0.7f);
  ASSERT_TRUE(WaitCounting([] { return Waves().EnemiesCount() > 1; }, 1));
  EXPECT_TRUE(WaitCounting([] { return Waves().EnemiesCount() == 0; }, 6));
}

TEST_F(RimefellEnemyTest, TheSeersVolleyFiresOneSoulForEachEventThatItLists) {
  for (const auto& [events, souls] :
       {std::pair("[left, right, staff]", 3), {"[left, unheard, staff]", 2}}) {
    // The seer is built without its summoning, so nobody else joins in, and with its list of
    // attack events replaced. The name \"unheard\" stands for an event that does not come, which
    // leaves two souls out of three entries.
    Object& seer = Start(Spawn(std::string("{extends: enemies/antler_seer, Enemy27_Summon: remove,"
                                           " Enemy27_Weaken: {eventAttacks: ") +
                               events + "}}"),
                         {0, 0});
    Object &first = Ally(seer, 3), &second = Ally(seer, -3), &beyond = Ally(seer, 6);
    Wait(4);
    // The souls may be shared out in any way, so only the sum is fixed. The product below is above
    // 0 only if both allies were hit.
    EXPECT_NEAR(Lost(first) + Lost(second), souls * Health(seer).Damage(), 0.01);
    EXPECT_GT(Lost(first) * Lost(second), 0);
    EXPECT_EQ(Lost(beyond), 0);
    for (Object* unit : {&seer, &first, &second, &beyond}) unit->SetActive(false);
  }
}

TEST_F(RimefellEnemyTest, TheSnowmansBallHitsAllAroundItsTarget) {
  const Object& snowman = Send(enemy34);
  // Measured from the target at 1.8, the others stand 0.5 and 1.5 away, one inside the burst and
  // one outside it.
  const Object &target = Ally(snowman, 1.8f), &beside = Ally(snowman, 2.3f),
               &beyond = Ally(snowman, 3.3f);
  ASSERT_TRUE(WaitUntil([&] { return Lost(target) > 0; }, 3));
  EXPECT_NEAR(Lost(beside), Health(snowman).Damage(), 0.01);
  EXPECT_EQ(Lost(beyond), 0);
}

TEST_F(RimefellEnemyTest, TheThiefShootsFromAfarAndStrikesUpClose) {
  for (const auto& [distance, shoots] : {std::pair(1.5f, true), {0.3f, false}}) {
    Object& thief = Send(enemy37);
    Object& ally = Ally(thief, distance);
    // The outcome itself is compared with the row: at 1.5 a soul must appear in time, at 0.3 none
    // may.
    EXPECT_EQ(WaitUntil([] { return Count<Soul>() > 0; }, 1.4), shoots);
    ASSERT_TRUE(WaitUntil([&] { return Lost(ally) > 0; }, 1));
    EXPECT_NEAR(Lost(ally), Health(thief).Damage(), 0.01);
    for (Object* unit : {&thief, &ally}) unit->SetActive(false);
    // Count looks at the whole scene, so a soul left from the first row would spoil the second,
    // which expects none.
    Wait(2);
  }
}

TEST_F(RimefellEnemyTest, TheNewtFreezesThoseItFacesWhicheverWayThatIs) {
  for (const float side : {1.f, -1.f}) {
    Object& newt = Send(enemy40);
    // Multiplying by the side mirrors the whole scene: two allies in front at 0.7 and 1.5, and one
    // at 1.5 behind the newt.
    Object &target = Ally(newt, 0.7f * side), &next = Ally(newt, 1.5f * side),
           &behind = Ally(newt, -1.5f * side);
    ASSERT_TRUE(WaitUntil([&] { return Status(target).IsFreeze(); }, 2));
    EXPECT_TRUE(Status(next).IsFreeze());
    EXPECT_FALSE(Status(behind).IsFreeze());
    EXPECT_TRUE(WaitUntil([&] { return !Status(target).IsFreeze(); }, 3));
    for (Object* unit : {&newt, &target, &next, &behind}) unit->SetActive(false);
  }
}

TEST_F(RimefellEnemyTest, ThePenguinSlidesPastAGuardAtSevenTimesItsWaddle) {
  const Object& penguin = Send(enemy42);
  const Object& passed = Ally(penguin, 0.6f);
  // Gives the distance covered in half a second. Each call moves the battle on, so the order of
  // the calls decides which gait is measured.
  const auto pace = [&] {
    const float from = Walked(penguin);
    Wait(0.5);
    return Walked(penguin) - from;
  };
  const float sliding = pace();
  // Lets the slide run out, so that the second measurement catches the waddle.
  Wait(0.5);
  EXPECT_NEAR(sliding / pace(), 7, 0.3);
  EXPECT_EQ(Lost(passed), 0);
  EXPECT_TRUE(WaitUntil([&] { return penguin.Require<Enemy42_Slide>()->Slide(); }, 3));
}

TEST_F(RimefellEnemyTest, AShardlingsBlastFreezesTowersAndHurtsTroops) {
  const Object& tower = Build(TowerID::archer).Owner();
  // The shardling falls 1 away from the tower, with allies at 1 and 2.6 to mark the two sides of
  // the blast's edge.
  Object& shardling = Stand(enemy43, Vec2(tower.Position()) + Vec2(1, 0));
  const Object &near = Ally(shardling, 1), &far = Ally(shardling, 2.6f);
  Fell(shardling);
  ASSERT_TRUE(WaitUntil([&] { return IsBound(tower); }, 1));
  EXPECT_TRUE(Shows(tower, "Freeze"));
  // The tower is only held for a while, and must be free again within four seconds.
  EXPECT_TRUE(WaitUntil([&] { return !IsBound(tower); }, 4));
  EXPECT_NEAR(Lost(near), 80, 0.01);
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(RimefellEnemyTest, TheSnailsIceHurriesItsFellowsUntilItMeltsAndIsNeverLaidTwice) {
  // The battlefield may have ice of its own, so later counts are compared with this number and not
  // with 0.
  const int patches = Count<IceRoad>();
  Object& snail = Send(enemy44);
  ASSERT_TRUE(WaitUntil([&] { return Count<IceRoad>() > patches; }, 6));
  // Holds the snail on the spot for longer than the 6.5 seconds waited below. If it laid ice again
  // where ice already lies, the count would exceed one extra patch.
  Status(snail).Stun("Stun", 7);
  const Object& kobold = Stand(enemy25, snail.Find("Body/Ahead")->Position());
  const auto speed = [&] { return kobold.Require<Enemy_Motor>()->SpeedMovement(); };
  Wait(6.5);
  EXPECT_EQ(Count<IceRoad>(), patches + 1);
  // Must be read before the snail falls, because its ice melts afterwards and the same kobold then
  // gives the plain speed to compare with.
  const float onIce = speed();
  Fell(snail);
  ASSERT_TRUE(WaitUntil([&] { return Count<IceRoad>() == patches; }, 6));
  // Gives the kobold's speed time to follow the loss of the ice before it is read again.
  Step(2);
  EXPECT_NEAR(onIce / speed(), 1.7, 0.01);
}

}  // namespace
}  // namespace tg
