// The enemies of the first world as they are shipped, in a real battle.

#include <functional>

#include "battle/combat/character_affect.h"
#include "battle/combat/object_manager.h"
#include "battle/controller/game_play_data.h"
#include "combatants/projectiles/hazards.h"
#include "combatants/projectiles/single_shots.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/save/game_datas.h"
#include "support/enemy_test.h"
#include "support/sound_log.h"

namespace tg {
namespace {

using enum EnemyID;

using GreenmarchEnemyTest = EnemyTest;

TEST_F(GreenmarchEnemyTest, NoneAttacksOnTheFirstStretchOfTheRoad) {
  // The troll starts at the very head of the road. An attacker stands still, so the distance
  // walked when the ally is hurt is the distance at which the attack was first allowed, about 1.6.
  const Object& troll = Send(enemy17, 0);
  const Object& ally = Ally(troll, 2);
  ASSERT_TRUE(WaitUntil([&] { return Lost(ally) > 0; }, 8));
  EXPECT_NEAR(Walked(troll), 1.6, 0.1);
}

// What holds an enemy tells its motor so, and the motor does not ask while nothing does.
TEST_F(GreenmarchEnemyTest, AnEnemyStandsWhileItsAttackPlaysOrAFoeFightsIt) {
  Object& goblin = Send(enemy0);
  auto& attack = *goblin.Require<Object_Attack>();
  auto& anim = *goblin.RequireInChildren<Skeleton>();
  Object& ally = Ally(goblin, 5);  // Beyond its reach.
  // Each call also moves the battle on by five steps, so the cases run one after another on the
  // same goblin as it advances.
  const auto walks = [&] {
    const float before = Walked(goblin);
    Step(5);
    return Walked(goblin) > before;
  };
  // The last case switches the ally off without calling RemoveAttacker, so it has to stay last:
  // any case after it would find the ally gone.
  const struct {
    const char* holder;
    std::function<void()> hold, release;
  } cases[] = {
      {"a clip on its attack track", [&] { anim.Play(kAttackTrack, anim.Current(0), true); },
       [&] { anim.ClearTrack(kAttackTrack); }},
      {"a foe that fights it", [&] { attack.AddAttacker(ally); },
       [&] { attack.RemoveAttacker(ally); }},
      {"a foe that then leaves the field", [&] { attack.AddAttacker(ally); },
       [&] { ally.SetActive(false); }},
  };
  ASSERT_TRUE(walks());
  for (const auto& [holder, hold, release] : cases) {
    SCOPED_TRACE(holder);
    hold();
    EXPECT_FALSE(walks());
    release();
    EXPECT_TRUE(walks());
  }
}

TEST_F(GreenmarchEnemyTest, NoneAttacksFromBeyondTheField) {
  Object& troll = Send(enemy17);
  // Checked first on the road, so that the refusal below can only come from the new position.
  EXPECT_TRUE(troll.Require<Base_Attack>()->CanAttack());
  troll.SetPosition(Vec2(0, -5.5));
  EXPECT_FALSE(troll.Require<Base_Attack>()->CanAttack());
}

TEST_F(GreenmarchEnemyTest, TheDrummerSpursOnThoseNearHimForAWhile) {
  const Object &drummer = Stand(enemy7, {0, 0}), &near = Stand(enemy0, {2.5, 0}),
               &far = Stand(enemy0, {4, 0});
  SoundLog sounds;
  // The two waits bracket the first beat: nothing for 5 seconds, then a spur within the next 3, so
  // between 5 and 8 seconds in.
  EXPECT_FALSE(WaitUntil([&] { return Status(near).PercentageSpeedup() > 0; }, 5));
  ASSERT_TRUE(WaitUntil([&] { return Status(near).PercentageSpeedup() > 0; }, 3));
  EXPECT_GT(Status(drummer).PercentageSpeedup(), 0);
  EXPECT_EQ(Status(far).PercentageSpeedup(), 0);
  EXPECT_TRUE(WaitUntil([&] { return Status(near).PercentageSpeedup() == 0; }, 4));
  Wait(4);
  // The log has run since the drummer was placed, so this counts both the first beat and the one
  // that follows after the spur has worn off.
  EXPECT_THAT(sounds.Take(), testing::Contains("war_drum").Times(2));
}

TEST_F(GreenmarchEnemyTest, ADrummerWhoLeftInMidBeatComesBackSilent) {
  Object& drummer = Stand(enemy7, {0, 0});
  ASSERT_TRUE(WaitUntil([&] { return Shows(drummer, "Beat"); }, 8));
  drummer.Require<ObjectManager>()->DestroyObject();
  Step();
  // The same address proves that the pool handed back the drummer who was interrupted. A fresh
  // object would show no beat in any case and prove nothing.
  ASSERT_EQ(&Stand(enemy7, {0, 0}), &drummer);
  EXPECT_FALSE(Shows(drummer, "Beat"));
}

TEST_F(GreenmarchEnemyTest, TheShamanHealsEachFellowByAShareOfItsOwnHealth) {
  const Object &shaman = Stand(enemy9, {0, 0}), &oak = Stand(enemy13, {2.5, 0}),
               &far = Stand(enemy0, {4, 0});
  for (const Object* unit : {&shaman, &oak, &far}) Health(*unit).ratioHp = 0.5;
  Wait(2);
  // Both gain 0.1 of their own maximum, from 0.5 to 0.6, whatever that maximum is. A fixed amount
  // of health would give different ratios to kinds of different size.
  EXPECT_NEAR(Health(shaman).ratioHp, 0.6, 0.001);
  EXPECT_NEAR(Health(oak).ratioHp, 0.6, 0.001);
  EXPECT_EQ(Health(far).ratioHp, 0.5);
}

TEST_F(GreenmarchEnemyTest, AKegBlowsUpOnceWhenItFallsAndHurtsOnlyOurSide) {
  const Object& tower = Build(TowerID::archer).Owner();
  Object& keg = Stand(enemy16, Vec2(tower.Position()) + Vec2(1, 0));
  const Object &near = Ally(keg, 1), &far = Ally(keg, 2.6f),
               &fellow = Stand(enemy18, keg.Position());
  Fell(keg);
  ASSERT_TRUE(WaitUntil([&] { return IsBound(tower); }, 1));
  EXPECT_TRUE(WaitUntil([&] { return !IsBound(tower); }, 5));
  // Read only after the tower is free again, so a second blast in the meantime would show as 140.
  EXPECT_NEAR(Lost(near), 70, 0.01);
  EXPECT_EQ(Lost(far), 0);
  EXPECT_EQ(Lost(fellow), 0);
}

TEST_F(GreenmarchEnemyTest, WhatIsThrownHitsAllAroundItsTargetEvenAfterTheThrowerFalls) {
  for (const EnemyID kind : {enemy17, enemy20}) {
    Object& thrower = Send(kind);
    // Measured from the target, one ally stands 0.5 away and the other 1.4, which puts the first
    // inside the splash and the second outside it.
    Object &target = Ally(thrower, 1.8f), &beside = Ally(thrower, 2.3f),
           &beyond = Ally(thrower, 3.2f);
    ASSERT_TRUE(WaitUntil([] { return Count<BulletParabol>() > 0; }, 2));
    // The thrower falls while its missile is in the air, so the hit may not depend on a living
    // thrower, and no second throw can add to the loss.
    Fell(thrower);
    Wait(2);
    EXPECT_NEAR(Lost(target), Health(thrower).Damage(), 0.01);
    EXPECT_NEAR(Lost(beside), Health(thrower).Damage(), 0.01);
    EXPECT_EQ(Lost(beyond), 0);
    for (Object* ally : {&target, &beside, &beyond}) ally->SetActive(false);
  }
}

TEST_F(GreenmarchEnemyTest, ShotsThatAKindIsProofAgainstDoNothing) {
  const struct {
    EnemyID kind;
    TowerID tower;
    bool hurts;
  } cases[] = {{enemy18, TowerID::archer, false},
               {enemy18, TowerID::wizard, true},
               {enemy15, TowerID::archer, true},
               {enemy14, TowerID::archer, true}};
  for (const auto& [kind, tower, hurts] : cases) {
    Object& enemy = Stand(kind, Vec2(Build(tower).Owner().Position()) + Vec2(1.5, 0));
    // Waiting for a shot first gives the false case its meaning: the enemy was shot at and lost
    // nothing, rather than never being aimed at.
    ASSERT_TRUE(WaitUntil([] { return Count<SingleShot>() > 0; }, 3));
    EXPECT_EQ(WaitUntil([&] { return Lost(enemy) > 0; }, 4), hurts);
    enemy.Require<ObjectManager>()->DestroyObject();
  }
}

TEST_F(GreenmarchEnemyTest, CannonBallsSpareIronbacksAndFlyers) {
  const Object &ironback = Stand(enemy18, {0, 0}), &wyvern = Stand(enemy15, {0, 0}),
               &oak = Stand(enemy13, {0, 0});
  Object& ball = Spawn(
      "{ParabolMovement: , children: {Ball: }, CannonBall: {cannon: Ball,"
      " explosiveSource: effects/powder_blast, explosiveSpreadSource: effects/powder_blast}}");
  ball.SetPosition(Vec2(2, 0));
  // The mask names the layers of both the oak and the wyvern, so the wyvern is not spared by its
  // layer. All three stand on the same spot, and the oak's loss shows that the ball did burst
  // there.
  ball.Require<CannonBall>()->Fire(
      Vec3(0), Damager::Make(50, nullptr), 1, false,
      LayerMask::Of(oak.GetLayer()) | LayerMask::Of(wyvern.GetLayer()));
  ASSERT_TRUE(WaitUntil([&] { return Lost(oak) > 0; }, 3));
  EXPECT_EQ(Lost(ironback), 0);
  EXPECT_EQ(Lost(wyvern), 0);
}

TEST_F(GreenmarchEnemyTest, TheHagStopsToBindATowerAndThenWalksOn) {
  const Object& tower = Build(TowerID::archer).Owner();
  const Object& hag = Send(enemy19);
  ASSERT_TRUE(WaitUntil([&] { return IsBound(tower); }, 15));
  const float stoppedAt = Walked(hag);
  Wait(0.3);
  // The position is compared exactly, because even a small step during the binding counts as
  // walking.
  EXPECT_EQ(Walked(hag), stoppedAt);
  ASSERT_TRUE(WaitUntil([&] { return !IsBound(tower); }, 5));
  // She is already more than one unit further on when the tower comes free, so she does not wait
  // for the binding to end.
  EXPECT_GT(Walked(hag), stoppedAt + 1);
}

TEST_F(GreenmarchEnemyTest, TheHagsThreeGhostsHitInFullAndJacksFiveShareOneHit) {
  // The last number is the whole loss in blows. Three ghosts at full damage make 3, while five
  // that share one hit make 1, a fifth of a blow each.
  for (const auto& [kind, ghosts, hits] : {std::tuple(enemy19, 3, 3), {enemy22, 5, 1}}) {
    Object& caster = Send(kind);
    Object& ally = Ally(caster, 1.5f);
    ASSERT_TRUE(WaitUntil([ghosts = ghosts] { return Count<Ghost>() == ghosts; }, 3));
    // Felling the caster once the ghosts are out keeps a second volley from adding to the loss.
    Fell(caster);
    ASSERT_TRUE(WaitUntil([] { return Count<Ghost>() == 0; }, 6));
    EXPECT_NEAR(Lost(ally), hits * Health(caster).Damage(), 0.01);
    ally.SetActive(false);
  }
}

TEST_F(GreenmarchEnemyTest, MadJackPassesOverOneWhoIsMadAlready) {
  const Object& jack = Stand(enemy22, {0, 0});
  const Object &mad = Ally(jack, 1), &sane = Ally(jack, 2.5f), &madToo = Ally(jack, -1);
  // The madness lasts 20 seconds, far beyond the 6 that the test can take, so both neighbours stay
  // mad throughout. They are nearer than the sane one, and a choice by distance alone would pick
  // them.
  for (const Object* ally : {&mad, &madToo}) Status(*ally).Psychosis("QuestMark", 20);
  ASSERT_TRUE(WaitUntil([&] { return Status(sane).IsPsychosis(); }, 1));
  EXPECT_TRUE(WaitUntil([&] { return !Status(sane).IsPsychosis(); }, 5));
}

TEST_F(GreenmarchEnemyTest, BanditsMostlyDropGoldSometimesGemsAndRarelyCrystals) {
  constexpr int kBandits = 300;
  const int gold = GamePlay_Data::Instance()->Gold(), gems = GameDatas::Gem(),
            crystals = GameDatas::Crystal();
  for (int i = 0; i < kBandits; ++i) Fell(Stand(enemy21, {0, 0}));
  // The prices are paid at once and the drops arrive during the wait, so the gold is read here to
  // keep the two apart.
  const int prices = GamePlay_Data::Instance()->Gold() - gold;
  Wait(5);
  // A drop is worth 60 gold, 20 gems or 3 crystals, and dividing by that turns sums into counts.
  // The counts must add up to 300, one drop for each bandit. About 75 gem drops are a quarter and
  // 15 crystal drops a twentieth, with room on either side for chance.
  const int goldDrops = (GamePlay_Data::Instance()->Gold() - gold - prices) / 60;
  const int gemDrops = (GameDatas::Gem() - gems) / 20,
            crystalDrops = (GameDatas::Crystal() - crystals) / 3;
  EXPECT_EQ(goldDrops + gemDrops + crystalDrops, kBandits);
  EXPECT_NEAR(gemDrops, 75, 25);
  EXPECT_NEAR(crystalDrops, 15, 12);
}

TEST_F(GreenmarchEnemyTest, TheToadsFlaskLeavesAPoolThatHurtsEverySecondAndDriesUp) {
  Object& toad = Send(enemy23);
  const Object& ally = Ally(toad, 2);
  ASSERT_TRUE(WaitUntil([] { return Count<Burn>() == 1; }, 3));
  Fell(toad);
  ASSERT_TRUE(WaitUntil([] { return Count<Burn>() == 0; }, 12));
  // The margin lets 11 or 12 hits pass, since each is 0.5 from the middle, and fails 10 or 13.
  // Whether the last second still counts depends on timing.
  EXPECT_NEAR(Lost(ally) / Health(toad).Damage(), 11.5, 0.6);
}

TEST_F(GreenmarchEnemyTest, TheToadStrikesWhatStandsClose) {
  const Object& toad = Send(enemy23);
  const Object& ally = Ally(toad, 0.6f);
  Wait(2);
  EXPECT_NEAR(Lost(ally), Health(toad).Damage(), 0.01);
  // No pool means that the toad struck by hand and kept its flask for targets further off.
  EXPECT_EQ(Count<Burn>(), 0);
}

}  // namespace
}  // namespace tg
