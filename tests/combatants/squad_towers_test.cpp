// The barracks and the wolf den as they are shipped, in a real battle.

#include "combatants/towers/squad_towers.h"

#include <set>

#include <fmt/format.h>

#include "battle/combat/damager.h"
#include "battle/combat/object_attack.h"
#include "battle/combat/object_take_damage.h"
#include "battle/dragdrop/get_object.h"
#include "battle/movement/path_movement.h"
#include "foundation/data/tower_kinds.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/tower_test.h"

namespace tg {
namespace {

class SquadTowerTest : public TowerTest {
 protected:
  /// Builds, and waits for the squad to stand at its flag.
  SquadTower_Attack& Muster(TowerID kind, int branch = 0, int rank = 0) {
    SquadTower_Attack& squad = *Build(kind, branch, rank).Require<SquadTower_Attack>();
    Wait(3.5);
    return squad;
  }

  static Object& AtFlag(const SquadTower_Attack& squad, Object& enemy) {
    // Places the enemy straight at the flag, within reach of the squad.
    enemy.SetPosition(squad.PosFlag());
    // Enemies do not fight on the first stretch of their road.
    enemy.Require<PathMovement>()->distanceCurrent = 5;
    return enemy;
  }

  static void Wound(const Object& unit, float damage) {
    unit.Require<Object_TakeDamage>()->TakeDamage(*Damager::Make(damage, nullptr));
  }

  // A point a little above the feet of the first unit, where a finger can pick the squad up. The
  // squad must have at least one unit.
  static Vec2 Chest(const SquadTower_Attack& squad) {
    return Vec2(squad.Units()[0]->Position()) + Vec2(0, 0.35f);
  }

  // Presses on the squad and moves in four steps to the goal, but leaves the finger down. The
  // caller decides what happens before it is lifted, and has to lift it.
  static void DragTo(const SquadTower_Attack& squad, Vec2 goal) {
    const Vec2 from = Chest(squad);
    Finger(Touch::Phase::down, from);
    for (const float part : {0.3f, 0.6f, 0.9f, 1.f})
      Finger(Touch::Phase::move, glm::mix(from, goal, part));
  }

  /// A point across the tower from its flag.
  static Vec2 Opposite(const SquadTower_Attack& squad, float distance) {
    const Vec2 home = squad.Position();
    // The direction runs from the flag through the tower: with the flag at (1, 0), the tower at
    // (0, 0) and a distance of 1, the result is (-1, 0). The flag must not lie on the tower
    // itself, as a zero vector has no direction.
    return home + distance * glm::normalize(home - Vec2(squad.PosFlag()));
  }
};

class SquadTower : public SquadTowerTest, public testing::WithParamInterface<TowerID> {};

INSTANTIATE_TEST_SUITE_P(, SquadTower, testing::Values(TowerID::guard, TowerID::wolf));

TEST_P(SquadTower, EachLookKillsWalkersButNotFlyers) {
  for (const auto& [level, branch] : {std::pair(1, 0), {2, 0}, {3, 0}, {4, 1}, {4, 2}}) {
    SCOPED_TRACE(fmt::format("level {}, branch {}", level, branch));
    const SquadTower_Attack& squad = Muster(GetParam());
    // The look changes after the squad has mustered, so units already in the field must take it on
    // as well.
    squad.data->SetLevel(level, branch, branch > 0 ? 1 : 0);
    const Object& bat = AtFlag(squad, Place(Spawn("extends: enemies/bat"), 0));
    const Object& goblin = AtFlag(squad, Goblin());
    EXPECT_TRUE(WaitUntil([&] { return !Health(goblin).IsLife(); }, 12));
    EXPECT_EQ(Lost(bat), 0);
    bat.Require<ObjectManager>()->DestroyObject();
  }
}

TEST_P(SquadTower, TheFallenAreReplacedOneAtATime) {
  const SquadTower_Attack& squad = Muster(GetParam());
  ASSERT_EQ(squad.Units().size(), 2);
  while (!squad.Units().empty()) squad.Units()[0]->Require<Object_TakeDamage>()->Execution();
  // The tower's attack time is the time that it takes to replace a unit. Half a second before it
  // is up nobody is back, and a second after it exactly one is.
  Wait(squad.TimeAttack() - 0.5);
  EXPECT_EQ(squad.Units().size(), 0);
  Wait(1.5);
  EXPECT_EQ(squad.Units().size(), 1);
  // Three more turns would be enough for a larger squad, so a count of 2 shows that replacement
  // stops when the squad is full.
  Wait(3 * squad.TimeAttack());
  EXPECT_EQ(squad.Units().size(), 2);
}

TEST_P(SquadTower, EachRankSkillTakesEffectFromItsRank) {
  for (int rank = 0; rank <= kTowerRankMax; ++rank) {
    SCOPED_TRACE(rank);
    const SquadTower_Attack& squad = Muster(GetParam(), 0, rank);
    const auto& record = squad.data->Record<SquadTowerDatabase>();
    // The row is that of level 1 without rank, so that each skill's factor can be applied to it by
    // hand.
    const auto row = record.GetUnitData(1, 0, 0);
    // Gives the factor of a skill, or 1 below its rank. A reduction is passed as a negative
    // percentage: -20 for skill 3 gives 1 at rank 2 and 0.8 at rank 3.
    const auto from = [&](int skill, float percent) {
      return rank >= skill ? 1 + percent / 100 : 1;
    };
    // The first rank shows in the number of units, not in a factor.
    ASSERT_EQ(squad.Units().size(), rank >= 1 ? 3 : 2);
    const Object_Data& unit = Health(*squad.Units()[0]);
    EXPECT_FLOAT_EQ(unit.HpCurrent(), row->maxHp * from(2, record.PercentHp()));
    EXPECT_FLOAT_EQ(squad.TimeAttack(),
                    record.datas[0].timeAttack * from(3, -record.percentReduceTimeAttack));
    EXPECT_FLOAT_EQ(unit.Damage(), row->damage * from(4, record.PercentDamage()));
  }
}

TEST_P(SquadTower, TheFlagMovesByDragOrTwoTapsButStaysInRange) {
  const SquadTower_Attack& squad = Muster(GetParam());
  const Vec2 road = squad.PosFlag(), near = Opposite(squad, 1);
  DragTo(squad, near);
  Finger(Touch::Phase::up, near);
  EXPECT_LT(glm::distance(Vec2(squad.PosFlag()), near), 0.05f);
  // The flag moves at once, but the units have to walk there.
  Wait(4);
  for (const Object* unit : squad.Units())
    EXPECT_LT(glm::distance(Vec2(unit->Position()), near), 0.5f);

  Tap(Chest(squad));
  // Aims well past the old flag on the side away from the first goal, so the flag must stop at the
  // edge of the range. The first tap picks the squad and the second sets the goal.
  Tap(road + 2.5f * glm::normalize(road - near));
  EXPECT_NEAR(glm::distance(squad.PosFlag(), squad.Position()), squad.Range(), 0.05);
  // The second tap also ends the selection, or a further tap would move the flag again.
  EXPECT_FALSE(GetObject::Instance()->Selected());
}

TEST_P(SquadTower, ADragEndsWhenItsTowerIsSoldOrUpgraded) {
  for (const bool sold : {false, true}) {
    const SquadTower_Attack& squad = Muster(GetParam());
    const Vec2 goal = Opposite(squad, 1);
    DragTo(squad, goal);
    // The finger is still down here, so the tower changes in the middle of the drag.
    ASSERT_TRUE(GetObject::Instance()->IsAction());
    sold ? placement->Clean() : squad.data->UptoLevel(2, 0, 0);
    Step(2);
    EXPECT_FALSE(GetObject::Instance()->IsAction());
    EXPECT_FALSE(Shows(Scene::Root(), "Range"));
    // Lifts the finger left down by DragTo, so the next round starts with a clean press.
    Finger(Touch::Phase::up, goal);
  }
}

TEST_P(SquadTower, AFightOutlastsAnUpgradeAndEndsWithASale) {
  const SquadTower_Attack& squad = Muster(GetParam());
  const Object& butt = AtFlag(squad, Butt());
  const Object_Attack& foe = *butt.Require<Object_Attack>();
  ASSERT_TRUE(WaitUntil([&] { return Lost(butt) > 0; }, 4));
  // The upgrade comes after the first blow has landed, when a fight is certainly under way.
  squad.data->UptoLevel(2, 0, 0);
  const float before = Lost(butt);
  Wait(3);
  EXPECT_GT(Lost(butt), before);
  EXPECT_TRUE(foe.InBattle());

  placement->Clean();
  // Read right after the sale; not even a blow already begun may add to it.
  const float lost = Lost(butt);
  Wait(3);
  EXPECT_EQ(Lost(butt), lost);
  // The enemy must be released as well, or it would stand waiting for opponents that are gone.
  EXPECT_FALSE(foe.InBattle());
  // A new tower on the same site must start with a full squad, with nothing carried over from the
  // one sold.
  EXPECT_EQ(Muster(GetParam()).Units().size(), 2);
}

TEST_F(SquadTowerTest, AShieldGuardIsSafeForTwoSecondsInSix) {
  const Object& guard = *Muster(TowerID::guard, 1).Units()[0];
  Wound(guard, 10);
  EXPECT_NEAR(Lost(guard), 10, 0.01);
  ASSERT_TRUE(WaitUntil([&] { return Shows(guard, "Shield"); }, 3));
  Wait(1.8);
  // At 1.8 seconds the shield must still swallow the blow, so the loss stays at the first 10. By
  // 2.2 seconds it must be down.
  Wound(guard, 10);
  EXPECT_NEAR(Lost(guard), 10, 0.01);
  Wait(0.4);
  EXPECT_FALSE(Status(guard).IsShield());
}

TEST_F(SquadTowerTest, SomeOfAChampionsBlowsCountDouble) {
  const SquadTower_Attack& squad = Muster(TowerID::guard, 2);
  const float damage = Health(*squad.Units()[0]).Damage();
  const Object& butt = AtFlag(squad, Butt());
  std::set<long> blows;
  float health = Health(butt).HpCurrent();
  Health(butt).onHpChanged.Add(placement, [&](float now, float) {
    // The old health minus the new gives the size of the blow, and dividing by the unit's damage
    // turns it into a multiple: a loss of 24 at a damage of 12 is recorded as 2.
    blows.insert(std::lround((std::exchange(health, now) - now) / damage));
  });
  Wait(20);
  // The handler refers to local variables, so it must go before the test ends.
  Health(butt).onHpChanged.Remove(placement);
  // Both single and double blows must occur, and no other size. A std::set is sorted, so the order
  // is fixed.
  EXPECT_THAT(blows, testing::ElementsAre(1, 2));
}

TEST_F(SquadTowerTest, AnIceWolfHealsUnharmedInItsIceAndFightsOn) {
  const SquadTower_Attack& squad = Muster(TowerID::wolf, 1);
  const Object& wolf = *squad.Units()[0];
  // Half its health leaves room for the whole of the healing that is measured below.
  Wound(wolf, Health(wolf).HpMax() / 2);
  ASSERT_TRUE(WaitUntil([&] { return Status(wolf).IsFreeze(); }, 8));
  // Far more than the wolf has left, so it survives only if the ice stops the blow entirely.
  Wound(wolf, 10000);
  ASSERT_TRUE(WaitUntil([&] { return !Status(wolf).IsFreeze(); }, 2.2));
  // Four portions of 8 percent on top of the half: 0.5 + 0.32 = 0.82.
  EXPECT_NEAR(Health(wolf).ratioHp, 0.5 + 4 * 0.08, 0.001);
  const Object& butt = AtFlag(squad, Butt());
  EXPECT_TRUE(WaitUntil([&] { return Lost(butt) > 0; }, 3));
}

TEST_F(SquadTowerTest, TheGreatWolfReplacesThePackAndHasItsStrength) {
  // Rank 1 gives a pack of three, which is the strength that the single wolf has to match.
  const SquadTower_Attack& squad = Muster(TowerID::wolf, 0, 1);
  squad.data->UptoLevel(Tower_Data::kBranched, 2, 1);
  // Leaves ample time for more wolves to arrive, so a squad of one is its full size and not a
  // stage on the way.
  Wait(20);
  ASSERT_EQ(squad.Units().size(), 1);
  const auto row = squad.data->Record<SquadTowerDatabase>().GetUnitData(4, 2, 1);
  // One wolf has the health and damage of three units of the row.
  EXPECT_FLOAT_EQ(Health(*squad.Units()[0]).HpCurrent(), 3 * row->maxHp);
  EXPECT_FLOAT_EQ(Health(*squad.Units()[0]).Damage(), 3 * row->damage);
}

}  // namespace
}  // namespace tg
