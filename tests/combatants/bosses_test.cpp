// The bosses as they are shipped, each in its own stage.

#include "battle/combat/object_take_damage.h"
#include "battle/combat/tracks.h"
#include "battle/controller/game_play_controller.h"
#include "battle/controller/game_play_data.h"
#include "combatants/bosses/boss1.h"
#include "combatants/bosses/boss2.h"
#include "combatants/bosses/boss_life.h"
#include "combatants/bosses/summoning_pile.h"
#include "combatants/enemies/enemy_data.h"
#include "combatants/towers/tower_condition.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "support/sound_log.h"
#include "support/tower_test.h"

namespace tg {
namespace {

// Boss tests drive the fight by hand: they move the wave counter to the boss's wave, tame the boss
// once it lives, and run single actions through Perform. Whatever else happens in the battle must
// therefore stay quiet.
class BossTest : public TowerTest {
 protected:
  /// The wave that the stage's map calls the boss on.
  static int BossWave(const Object& boss) { return boss.Require<Boss_WaveAppear>()->WaveAppear(); }

  // World and stage are chosen before BeginBattle, which needs them to load the right map. The
  // heroes are switched off a second into the battle, so no blow of theirs mixes with the losses
  // that the tests measure.
  explicit BossTest(int world) {
    GameDatas::SetWorldCurrent(world);
    GameSetup::SetStageSelected(20);
    BeginBattle();
    Waves().canCallDirection = false;
    Wait(1);
    for (Hero_Data* hero : Scene::Root().AllInChildren<Hero_Data>()) hero->Owner().SetActive(false);
  }

  static GamePlay_SpawnEnemies& Waves() { return *GamePlay_SpawnEnemies::Instance(); }
  static Object& Named(std::string_view name) { return *Scene::Root().Find(name); }
  // The mask is built from the unit's own layer, so the layer can never be what rules the unit
  // out. The answer rests on the other conditions of AcceptTarget.
  static bool IsOpen(const Object& unit) {
    return FindTarget::AcceptTarget(unit, LayerMask::Of(unit.GetLayer()));
  }
  static void Fell(const Object& unit) { unit.Require<Object_TakeDamage>()->Execution(); }

  /// Waits for a boss to start, and keeps it from choosing actions of its own.
  static void AwaitTamed(Object& boss) {
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(WaitUntil([&] { return Health(boss).IsLife(); }));
    EXPECT_FALSE(Status(boss).canChicken) << "no decoy may take a boss";
    // The routines stop before the track is cleared. The other way round, a routine could still
    // put a new clip on the empty track.
    boss.Require<Boss_Controller>()->StopRoutines();
    boss.RequireInChildren<Skeleton>()->ClearTrack(kActionTrack);
  }

  template <class T>
  static void Perform(Object& boss) {
    // The action is called directly, so it also works on a boss whose routines are stopped. Action
    // returns its own length in seconds, and waiting that long means that the caller sees the boss
    // after the action is over.
    ASSERT_TRUE(boss.Require<T>()->CanAction());
    Wait(boss.Require<T>()->Action());
  }

  /// An ally that neither moves nor hits back.
  static Object& Ally(const Object& near, Vec2 offset) {
    // With 5000 health an ally outlives many blows, so its loss can be read as a multiple of the
    // boss's damage. The position is set before Init, so the unit enters play where it belongs.
    Object& ally = Spawn(
        "{layer: Ally, ObjectManager: , Object_Data: {data: {maxHp: 5000}},"
        " CircleCollider: {radius: 0.2}, Character_Affect: , Character_TakeDamage: ,"
        " children: {Effects: {extends: status/on_character},"
        " Body: {Skeleton: {rig: biped, art: enemies/goblin}}}}");
    ally.SetPosition(Extensions::ToPos2D(Vec2(near.Position()) + offset));
    ally.Require<ObjectManager>()->Init();
    return ally;
  }

  static void FellRabble() {
    for (Enemy_Data* enemy : Scene::Root().AllInChildren<Enemy_Data>()) {
      // Enemies that cannot be targeted yet are left for a later sweep. Bosses are passed over, so
      // the waves can run out while the boss still stands.
      if (IsOpen(enemy->Owner()) && !enemy->Get<Boss_Controller>()) Fell(enemy->Owner());
    }
  }

  /// Plays through the waves, felling every ordinary enemy at once.
  static void OutlastWaves() {
    Waves().canCallDirection = true;
    // WaitUntil runs this as its condition, so every check also calls a wave and fells what has
    // appeared. An empty field is not enough to stop, because it also occurs between two spawns.
    // The last wave must have sent out all its enemies too.
    const auto sweep = [] {
      Waves().CallNextWave();
      FellRabble();
      return Waves().Wave() == Waves().MaxWave() && Waves().EnemiesCount() == 0 &&
             Waves().EnemiesInWave() == Waves().MaxEnemiesInWave();
    };
    ASSERT_TRUE(WaitUntil(sweep, 600));
  }

  // Members are built before the constructor's body runs, so the log exists before the battle
  // begins.
  SoundLog sounds;
};

class BogKingTest : public BossTest {
 protected:
  BogKingTest() : BossTest(1) {}

  void CallKing() {
    Waves().SetWave(BossWave(king));
    AwaitTamed(king);
  }
  // The second form wakes only when the first has fallen, so the king must be called and felled
  // first.
  void WakeColossus() {
    CallKing();
    Fell(king);
    AwaitTamed(colossus);
  }

  // These are looked up after the base constructor has loaded the stage. Both units must already
  // be in the scene by then, since Named dereferences what Find returns.
  Object &king = Named("King"), &colossus = Named("Colossus");
};

TEST_F(BogKingTest, IsShieldedWhileAnyTotemStands) {
  CallKing();
  Fell(Named("LeftTotem"));
  Wait(10);
  Fell(Named("FrontTotem"));
  Step();
  EXPECT_FALSE(IsOpen(king));
  EXPECT_FALSE(Shows(king, "Health"));

  Fell(Named("RightTotem"));
  // The left totem has been down for about 29.5 seconds here and the king is still open, so the
  // totems' return is counted from the fall of the last one. A second later, 20.5 seconds after
  // that fall, the left one is whole again and the shield is back.
  Wait(19.5);
  EXPECT_TRUE(IsOpen(king));
  EXPECT_TRUE(Shows(king, "Health"));

  Wait(1);
  EXPECT_EQ(Lost(Named("LeftTotem")), 0);
  EXPECT_FALSE(IsOpen(king));
}

TEST_F(BogKingTest, StrikesThoseNearAndStunsThoseFar) {
  CallKing();
  const Object &near = Ally(king, {1.5f, 0}), &far = Ally(king, {6, 0});
  // Stopping the routines does not stop the plain attack, which lands exactly one blow in this
  // time.
  Wait(1.5);
  EXPECT_NEAR(Lost(near), Health(king).Damage(), 0.01);

  Perform<Boss1_Form1_Smash>(king);
  EXPECT_TRUE(Status(far).IsStun());
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(BogKingTest, MucusStopsATowerForAWhile) {
  CallKing();
  const Tower_Affect& tower = *Build(TowerID::archer).Require<Tower_Affect>();
  Perform<Boss1_Form1_Mucus>(king);
  EXPECT_TRUE(WaitUntil([&] { return tower.IsDeactive(); }, 1));
  EXPECT_TRUE(WaitUntil([&] { return !tower.IsDeactive(); }, 7));
}

TEST_F(BogKingTest, EachMoundHatchesFourEnemiesAndSinks) {
  CallKing();
  // The second mound is the first, back from its pool.
  for (int round = 0; round < 2; ++round) {
    Perform<Boss1_Form1_Summon>(king);
    Wait(3);
    EXPECT_EQ(Count<SummoningPile>(), 1);
    EXPECT_TRUE(WaitUntil([] { return Count<SummoningPile>() == 0; }, 6));
    EXPECT_EQ(Waves().EnemiesCount(), 4);
    // The hatched four are felled so that the second round counts 4 again and not 8.
    FellRabble();
  }
}

TEST_F(BogKingTest, TheColossusStandsStillToFireAndPoundsWhoeverBarsItsWay) {
  WakeColossus();
  EXPECT_FALSE(Named("Totems").IsActive());
  Wait(6);
  const Object& far = Ally(colossus, {-6, 0});
  const Vec3 stand = colossus.Position();
  Perform<Boss1_Form2_HandShoot>(colossus);
  // Perform has waited out the whole action, so equal positions mean no step was taken during it.
  // The shot itself may still be in the air, hence the wait that follows.
  EXPECT_EQ(colossus.Position(), stand);
  EXPECT_TRUE(WaitUntil([&] { return Lost(far) > 0; }, 4));

  const Object& near = Ally(colossus, {-0.8f, 0});
  Wait(2);
  EXPECT_NEAR(Lost(near), Health(colossus).Damage(), 0.01);
}

TEST_F(BogKingTest, TheColossusTakesEveryLifeAtTheGate) {
  WakeColossus();
  EXPECT_TRUE(WaitUntil(GamePlay_Controller::HasEnded, 120));
  // This is the battle's count of lives, not the hit points of the boss.
  EXPECT_EQ(GamePlay_Data::Instance()->Health(), 0);
}

TEST_F(BogKingTest, VictoryWaitsForBothForms) {
  OutlastWaves();
  AwaitTamed(king);
  Fell(king);
  AwaitTamed(colossus);
  // Five seconds with every wave spent and the king fallen must not end the battle, because the
  // second form is alive.
  Wait(5);
  EXPECT_FALSE(GamePlay_Controller::HasEnded());

  Fell(colossus);
  Wait(15);
  EXPECT_THAT(sounds.Take(), testing::Contains("victory"));
}

class RimebeardTest : public BossTest {
 protected:
  RimebeardTest() : BossTest(2) {}

  void Call() {
    Waves().SetWave(BossWave(giant));
    AwaitTamed(giant);
  }

  Object& giant = Named("Rimebeard");
};

TEST_F(RimebeardTest, EachFistStrikesItsOwnSide) {
  Call();
  for (const float side : {-1.8f, 1.8f}) {
    Object& ally = Ally(giant, {side, -1});
    ASSERT_TRUE(WaitUntil([&] { return Lost(ally) > 0; }, 4));
    EXPECT_NEAR(Lost(ally), Health(giant).Damage(), 0.01);
    // The first ally leaves before the second is placed, so each loss comes from the fist on that
    // side.
    ally.SetActive(false);
  }
}

TEST_F(RimebeardTest, HisWindFreezesOnlyWhatIsBeforeHim) {
  Call();
  // The plot is chosen before Build, so that the archer tower goes up where the wind will reach
  // it.
  placement = Named("TowerPlacement (4)").Require<TowerPlacement>();
  const Tower_Affect& tower = *Build(TowerID::archer).Require<Tower_Affect>();
  const Object &before = Ally(giant, {0, -4}), &aside = Ally(giant, {5, -1});
  Perform<Boss2_BlowWind>(giant);
  EXPECT_TRUE(tower.IsDeactive());
  EXPECT_TRUE(Status(before).IsFreeze());
  EXPECT_FALSE(Status(aside).IsFreeze());
}

TEST_F(RimebeardTest, TheFourthSmashTopplesATower) {
  Call();
  // Without a tower there is nothing to smash, so the action refuses. Perform asserts that it is
  // allowed once the archer tower stands.
  EXPECT_FALSE(giant.Require<Boss2_Smash>()->CanAction());
  Build(TowerID::archer);
  for (int i = 0; i < 3; ++i) Perform<Boss2_Smash>(giant);
  EXPECT_EQ(Count<Tower_Data>(), 1);
  // Three smashes leave one patch of broken land, not three. The fourth takes the tower and the
  // patch away together.
  EXPECT_EQ(Count<BrokenLand>(), 1);

  Perform<Boss2_Smash>(giant);
  EXPECT_EQ(Count<Tower_Data>(), 0);
  EXPECT_EQ(Count<BrokenLand>(), 0);
}

TEST_F(RimebeardTest, HisBoulderBurstsOnNeighbours) {
  Call();
  const Object &one = Ally(giant, {5, -3}), &other = Ally(giant, {5.5f, -3});
  Perform<Boss2_Throw>(giant);
  Wait(2);
  // The two stand half a unit apart and each loses five full blows, so the burst is not shared out
  // between them.
  EXPECT_NEAR(Lost(one), 5 * Health(giant).Damage(), 0.01);
  EXPECT_NEAR(Lost(other), 5 * Health(giant).Damage(), 0.01);
}

TEST_F(RimebeardTest, KeepsHiddenUntilHisWaveAndVictoryWaitsForHim) {
  Waves().SetWave(BossWave(giant) - 1);
  Wait(10);
  EXPECT_FALSE(Shows(giant, "Body"));
  EXPECT_FALSE(IsOpen(giant));

  OutlastWaves();
  Wait(10);
  // All the waves are spent, and only the living giant holds back the end.
  EXPECT_FALSE(GamePlay_Controller::HasEnded());

  Fell(giant);
  Wait(15);
  EXPECT_THAT(sounds.Take(), testing::Contains("victory"));
}

}  // namespace
}  // namespace tg
