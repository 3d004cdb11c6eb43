// The turret, its robot and the storm tower as they are shipped, in a real battle.

#include "combatants/towers/siege_towers.h"

#include <fmt/format.h>

#include "battle/combat/object_take_damage.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/allies/turret_robot.h"
#include "combatants/projectiles/area_effects.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/data/tower_kinds.h"
#include "platform/animation/skeleton.h"
#include "support/tower_test.h"

namespace tg {
namespace {

class SiegeTowerTest : public TowerTest {
 protected:
  /// Waits for the first hit on `unit`, and returns what it took.
  static float FirstHit(const Object& unit) {
    // Not an ASSERT, which GoogleTest allows only in functions returning void. On a timeout the
    // test is marked as failed and goes on with a loss of 0.
    EXPECT_TRUE(WaitUntil([&] { return Lost(unit) > 0; }, 6));
    return Lost(unit);
  }

  void Clear(std::initializer_list<Object*> units) const {
    // The tower goes first and its last blows get three seconds to play out, so that none is left
    // for the targets of the next round.
    placement->Clean();
    Wait(3);
    for (Object* unit : units) unit->Require<ObjectManager>()->DestroyObject();
  }
};

class SiegeTower : public SiegeTowerTest, public testing::WithParamInterface<TowerID> {};

INSTANTIATE_TEST_SUITE_P(, SiegeTower, testing::Values(TowerID::turret, TowerID::storm));

TEST_P(SiegeTower, EachLookHitsAGroupButNoFlyerAndNothingOutOfRange) {
  const Object& far = Butt(4);
  // The bat hovers as near as the first target and inside the same splash, so only its being a
  // flyer can spare it.
  const Object& bat = Place(Spawn("extends: enemies/bat"), 2);
  // Branch 1 has no row here: for the turret it replaces the tower with a robot, which has a test
  // of its own.
  for (const auto& [level, branch] : {std::pair(1, 0), {2, 0}, {3, 0}, {4, 2}}) {
    SCOPED_TRACE(fmt::format("level {}, branch {}", level, branch));
    Object &first = Butt(2), &second = Butt(2.3f);
    Tower_Data& tower = Build(GetParam());
    tower.SetLevel(level, branch, branch > 0 ? 1 : 0);
    EXPECT_NEAR(FirstHit(first), tower.Damage(), 0.01);
    EXPECT_NEAR(Lost(second), tower.Damage(), 0.01);
    Clear({&first, &second});
  }
  EXPECT_EQ(Lost(far) + Lost(bat), 0);
}

TEST_P(SiegeTower, AGoblinCannotOutwalkItsBlow) {
  // One walk leads sideways and one upwards, since a blow may lag behind its target in either
  // direction.
  for (const Vec2 way : {Vec2(-1, 0), Vec2(0, 1)}) {
    Object& walker = Butt();
    // The target is moved by hand, so this is the distance that a goblin covers in one frame at
    // its own speed.
    const Vec2 step = way * walker.Require<Object_Data>()->StatsAs<CharacterData>().speedMovement *
                      static_cast<float>(kFrameSeconds);
    Build(GetParam());
    for (int frame = 0; frame < 60; ++frame) {
      walker.SetPosition(Extensions::ToPos2D(Vec2(walker.Position()) + step));
      Step();
    }
    EXPECT_GT(Lost(walker), 0);
    Clear({&walker});
  }
}

TEST_P(SiegeTower, TheSecondRankSkillWidensTheSplash) {
  for (const int rank : {0, 2}) {
    // The second stands beyond the tower's own reach.
    const float range = Build(GetParam(), 0, rank).Range();
    // The first stands at the very edge of the range and draws the shot; the second is 0.6 further
    // out and can be hurt only by the splash around the first.
    Object &aimed = Butt(range), &beside = Butt(range + 0.6f);
    FirstHit(aimed);
    EXPECT_EQ(Lost(beside) > 0, rank == 2);
    Clear({&aimed, &beside});
  }
}

TEST_P(SiegeTower, TheLastRankSkillsAddDamageAndEachShortenTheAttack) {
  const Tower_Data& plain = Build(GetParam(), 0, 2);
  const auto& record = plain.Record<TurretTowerDatabase>();
  // Copied into plain numbers before the next Build puts another tower in this one's place.
  const float damage = plain.Damage(), time = plain.TimeAttack();
  const float cut = 1 - record.percentReduceTimeAttack / 100;
  const Tower_Data& third = Build(GetParam(), 0, 3);
  EXPECT_FLOAT_EQ(third.Damage(), damage * (1 + record.percentDamageExtent / 100));
  EXPECT_FLOAT_EQ(third.TimeAttack(), time * cut);
  // The cuts multiply and do not add up: with 10 percent each, the time falls to 0.9 * 0.9 = 0.81
  // of the original.
  EXPECT_FLOAT_EQ(Build(GetParam(), 0, 4).TimeAttack(), time * cut * cut);
}

TEST_P(SiegeTower, SellingItAtAnyMomentOfAnAttackLeavesNothingBehind) {
  const Object& butt = Butt(1.5f);
  for (const double seconds : {0.1, 0.4, 0.7, 1.2}) {
    Build(GetParam(), 2);
    Wait(seconds);
    placement->Clean();
    Wait(2);
    // Read two seconds after the sale, since a blow already on its way may still land until then.
    // From here on the loss must stand still.
    const float lost = Lost(butt);
    Wait(3);
    EXPECT_EQ(Lost(butt), lost);
    EXPECT_EQ(Count<Weapon>(), 0);
  }
  // Makes sure that the rounds mean something: at least one attack must have got as far as hurting
  // the target.
  EXPECT_GT(Lost(butt), 0);
}

TEST_F(SiegeTowerTest, ShrapnelHitsTwice) {
  const float damage = Build(TowerID::turret, 0, 1).Damage();
  // Both hits must be in by the frame in which the first loss is seen.
  EXPECT_NEAR(FirstHit(Butt()), 2 * damage, 0.01);
}

TEST_F(SiegeTowerTest, MeteoritesWaitForATargetAndFallSoonerAtHigherLevels) {
  Build(TowerID::turret, 2).SetLevel(Tower_Data::kBranched, 2, 3);
  const auto falling = [] { return Count<Meteorite>() > 0; };
  // Without a target the skill holds back, and once one appears it must strike within a second.
  EXPECT_FALSE(WaitUntil(falling, 3));
  Butt();
  ASSERT_TRUE(WaitUntil(falling, 1));
  // Lets the first shower pass. With the 14 quiet seconds after it, the next must come between 18
  // and 19.5 seconds after the first was seen.
  Wait(4);
  EXPECT_FALSE(WaitUntil(falling, 14));
  EXPECT_TRUE(WaitUntil(falling, 1.5));
}

TEST_F(SiegeTowerTest, TheRobotUnfoldsThenFightsObeysAndFallsForGood) {
  const Object& butt = Butt();
  const TowerData& advertised = Build(TowerID::turret).database->datasBranch1[0];
  placement->data->UptoLevel(Tower_Data::kBranched, 1, 1);
  // The upgrade takes the tower off its site, leaving the robot as a unit of its own.
  EXPECT_FALSE(placement->data);
  Object& robot = Scene::Root().RequireInChildren<TurretRobot>()->Owner();
  // No rocket may fly while the robot is still unfolding.
  EXPECT_FALSE(WaitUntil([] { return Count<Rocket>() > 0; }, 1.2));
  EXPECT_NEAR(FirstHit(butt), advertised.damage, 0.01);
  // The robot must fight with the very figures that the tower's table lists for this branch.
  EXPECT_EQ(Health(robot).Range(), advertised.range);
  EXPECT_EQ(Health(robot).TimeAttack(), advertised.timeAttack);

  const Vec3 goal = Extensions::ToPos2D(Vec2(placement->Center()) - Vec2(2, 0));
  robot.Require<Ally_Controller>()->SetDestination(goal);
  EXPECT_TRUE(WaitUntil([&] { return glm::distance(robot.Position(), goal) < 0.2f; }, 5));
  robot.Require<Object_TakeDamage>()->Execution();
  // Long enough to show that the robot, unlike the fallen of a squad, is not replaced.
  Wait(20);
  EXPECT_EQ(Count<TurretRobot>(), 0);

  // The tower that it came from serves again.
  Build(TowerID::turret);
  EXPECT_TRUE(WaitUntil([] { return Count<CannonBall>() > 0; }, 4));
}

TEST_F(SiegeTowerTest, LightningFallsWhereItWasMarked) {
  Build(TowerID::storm);
  Object& dodger = Butt();
  ASSERT_TRUE(WaitUntil([] { return Shows(Scene::Root(), "strike_mark"); }, 3));
  // Takes the dodger's place after the mark has appeared, while the dodger steps 1 aside. The bolt
  // must hit whoever stands on the mark, not the one it was first meant for.
  const Object& latecomer = Butt();
  dodger.SetPosition(dodger.Position() + Vec3(1, 0, 0));
  FirstHit(latecomer);
  EXPECT_EQ(Lost(dodger), 0);
}

TEST_F(SiegeTowerTest, ForkedLightningStrikesEachOfSeveralTargetsOnce) {
  const Object &left = Butt(-2), &right = Butt(2);
  const float damage = Build(TowerID::storm, 0, 1).Damage();
  // Each side loses exactly one blow, and the second is checked in the same frame as the first, so
  // the fork strikes both together.
  EXPECT_NEAR(FirstHit(left), damage, 0.01);
  EXPECT_NEAR(Lost(right), damage, 0.01);
}

TEST_F(SiegeTowerTest, TheStormsBranchSkillsAddFourAndFiveBlowsAndThenRest) {
  for (const auto& [branch, blows] : {std::pair(1, 4), {2, 5}}) {
    Object& butt = Butt(1.5f);
    Tower_Data& tower = Build(TowerID::storm, branch);
    // Counts the events of the tower's animations, each of which stands for one ordinary blow.
    // What the target loses beyond those is the work of the skill.
    int strikes = 0;
    for (Skeleton* look : tower.Owner().AllInChildren<Skeleton>())
      look->onEvent.Add(&tower, [&](std::string_view, std::string_view) { ++strikes; });
    // Holds one burst of the skill; a second burst within the nine seconds would break the sum
    // below.
    Wait(9);
    EXPECT_NEAR(Lost(butt), (blows + strikes) * tower.Damage(), 0.1) << "branch " << branch;
    // The handlers refer to a counter that ends with this round, so they must be removed before it
    // goes. The tower's address is the key that finds them.
    for (Skeleton* look : tower.Owner().AllInChildren<Skeleton>()) look->onEvent.Remove(&tower);
    Clear({&butt});
  }
}

}  // namespace
}  // namespace tg
