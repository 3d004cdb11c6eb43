/*
 * Flies or walks bare objects with the different movement components and checks where they are,
 * what holds them up and how often they report arrival. The tests hand `count` to a movement as
 * its callback, and Arrives then lets time run and judges the number of calls.
 */
#include "battle/combat/object_data.h"
#include "battle/movement/chase_movement.h"
#include "battle/movement/enemy_motor.h"
#include "battle/movement/ghost_movement.h"
#include "battle/movement/parabol_movement.h"
#include "battle/movement/path_movement.h"
#include "battle/movement/target_movement.h"
#include "support/game_test.h"

namespace tg {
namespace {

class MovementTest : public GameTest {
 protected:
  // Waits up to 20 s for the first arrival, then 0.2 s more to catch a second one. The count is
  // reset for the next use, and the result is true only for exactly one call.
  bool Arrives() {
    return WaitUntil([this] { return arrivals > 0; }, 20) &&
           (Wait(0.2), std::exchange(arrivals, 0) == 1);
  }

  int arrivals = 0;
  const std::function<void()> count = [this] { ++arrivals; };
};

TEST_F(MovementTest, APathIsWalkedByDistanceAndEndsOnce) {
  PathMovement& walker = *Spawn("PathMovement: {speed: 2}").Get<PathMovement>();
  int ends = 0;
  // Counts only while the callback has not yet run, so a final 1 proves that onEnd fires once and
  // fires first.
  walker.onEnd.AddForever([&] { ends += arrivals == 0; });
  // The repeated point makes a leg of no length, which must not stall the walk. From distance 1 at
  // speed 2 the walker reaches 3 after a second: 2 along the first leg and 1 up the next, with 3
  // of 6 left.
  walker.SetPath(Path({{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 4, 0}}), 1, count);
  Wait(1);
  EXPECT_LT(glm::distance(walker.Position(), Vec3(2, 1, 0)), 1e-3);

  walker.pause = true;
  Wait(1);
  EXPECT_NEAR(walker.DistanceToEnd(), 3, 1e-3);
  walker.pause = false;
  EXPECT_TRUE(Arrives());
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(walker.Position(), Vec3(2, 4, 0));

  EXPECT_THAT(TakeLog(), testing::Not(testing::Contains("Path points are invalid!")));
  // A single point is no path: one message is logged and the callback never comes.
  walker.SetPath(Path({Vec3(9)}), 0, count);
  EXPECT_THAT(TakeLog(), testing::Contains("Path points are invalid!").Times(1));
  EXPECT_FALSE(Arrives());
}

TEST_F(MovementTest, AWalkersSpeedFollowsEachNewRecordOfItsNumbers) {
  Object& walker = Spawn(
      "{ObjectManager: , Object_Data: {data: {type: CharacterData, maxHp: 10, speedMovement: 2}},"
      " Character_Affect: , Character_TakeDamage: , PathMovement: , Enemy_Motor: ,"
      " children: {Effects: {extends: status/on_character},"
      " Body: {Skeleton: {rig: biped, art: enemies/goblin}}}}");
  walker.Require<ObjectManager>()->Init();
  const Enemy_Motor& motor = *walker.Require<Enemy_Motor>();
  Object_Data& data = *walker.Require<Object_Data>();
  EXPECT_FLOAT_EQ(motor.SpeedMovement(), 2);
  // Worn equipment gives a hero a new record, and so does a pet's level.
  auto faster = std::make_shared<CharacterData>(data.StatsAs<CharacterData>());
  faster->speedMovement = 3;
  data.data = faster;
  EXPECT_FLOAT_EQ(motor.SpeedMovement(), 3);
}

TEST_F(MovementTest, AnArcRisesAndEndsOnItsTargetWhereverThatLies) {
  // Up to the right, down to the left, straight up, straight down, and the starting point itself.
  for (const Vec3 target :
       {Vec3(3, 1, 0), Vec3(-2, -3, 0), Vec3(0, 2, 0), Vec3(0, -2, 0), Vec3(0)}) {
    ParabolMovement& shot = *Spawn("ParabolMovement: {}").Get<ParabolMovement>();
    float highest = 0;
    shot.onNext.AddForever([&highest](Vec3 point) { highest = std::max(highest, point.y); });
    shot.SetDestination(target, count);
    EXPECT_TRUE(Arrives());
    EXPECT_LT(glm::distance(shot.Position(), target), 1e-4);
    // The arc must rise above both its start at 0 and its target. Only the shot at its own
    // position is excused.
    EXPECT_TRUE(target == Vec3(0) || highest > std::max(target.y, 0.f));
  }
}

TEST_F(MovementTest, AStraightChaseIsHeldUpByAnObstacle) {
  Object& wall = Spawn("{layer: Blocker, position: [2, 0], BoxCollider: {}}");
  auto& shot = *Spawn("TargetMovement: {speed: 5, layerBlock: Blocker}").Get<TargetMovement>();
  shot.SetTarget([] { return Vec3(4, 0, 0); }, count);
  EXPECT_FALSE(Arrives());
  EXPECT_NEAR(shot.Position().x, 1.5, 1e-3);
  // The arrival count is still 0 after the failed wait, so the same flight can go on and be judged
  // again.
  wall.SetActive(false);
  EXPECT_TRUE(Arrives());
}

TEST_F(MovementTest, HomingAndWanderingFlightsReachTheirTarget) {
  const Vec3 target(5, -2, 0);
  ChaseMovement& rocket = *Spawn("ChaseMovement: {speed: 3}").Get<ChaseMovement>();
  rocket.SetTarget([&] { return target; }, {0, 1, 0}, count);
  Wait(0.9);
  // The rocket sets out upwards although its target lies below. It covers about 2.7 in this time,
  // so a height above 2 shows that it turns gradually.
  EXPECT_GT(rocket.Position().y, 2);
  EXPECT_TRUE(Arrives());
  EXPECT_LT(PlaneDistance(rocket.Position(), target), 0.2);

  Object& ghost = Spawn("{PathMovement: {speed: 4}, GhostMovement: {}}");
  ghost.Get<GhostMovement>()->SetTarget(
      target, [] { return Vec3(1, 0, 0); }, count);
  EXPECT_TRUE(Arrives());
  // The function gives an offset to the target, so the ghost ends near (6, -2) and not at (5, -2).
  EXPECT_LT(PlaneDistance(ghost.Position(), target + Vec3(1, 0, 0)), 0.3);
}

}  // namespace
}  // namespace tg
