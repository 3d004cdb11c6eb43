// The archer, lance, wizard and frost towers as they are shipped, in a real battle.

#include <algorithm>

#include <fmt/format.h>

#include "battle/combat/character_affect.h"
#include "battle/combat/object_data.h"
#include "battle/combat/object_manager.h"
#include "battle/combat/object_take_damage.h"
#include "battle/combat/status_effects.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/enemies/dummy.h"
#include "combatants/projectiles/single_shots.h"
#include "combatants/projectiles/splash_shots.h"
#include "combatants/towers/tower_attack.h"
#include "combatants/towers/tower_controller.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_kinds.h"
#include "foundation/util/extensions.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "support/sound_log.h"
#include "support/tower_test.h"

namespace tg {
namespace {

// Tests written for this class run with all four towers; the two classes derived from it narrow
// the choice to the pair that shares the skills under test.
class EveryTower : public TowerTest, public testing::WithParamInterface<TowerID> {};
class ShooterTower : public EveryTower {
 protected:
  // The two shooters share their tests but differ in the names and kinds of effects, which this
  // tells apart.
  static bool IsArcher() { return GetParam() == TowerID::archer; }
};
class MageTower : public EveryTower {};

INSTANTIATE_TEST_SUITE_P(, EveryTower,
                         testing::Values(TowerID::archer, TowerID::lance, TowerID::wizard,
                                         TowerID::frost));
INSTANTIATE_TEST_SUITE_P(, ShooterTower, testing::Values(TowerID::archer, TowerID::lance));
INSTANTIATE_TEST_SUITE_P(, MageTower, testing::Values(TowerID::wizard, TowerID::frost));

TEST_P(EveryTower, KillsAudiblyWithEachLookAndSparesWhatIsOutOfRange) {
  const Object& far = Butt(4);
  // Levels 1 to 3 have a single look with branch 0. At level 4 the look depends on the branch, and
  // a branch comes with its first rank.
  for (const auto& [level, branch] : {std::pair(1, 0), {2, 0}, {3, 0}, {4, 1}, {4, 2}}) {
    SCOPED_TRACE(fmt::format("level {}, branch {}", level, branch));
    Build(GetParam()).SetLevel(level, branch, branch > 0 ? 1 : 0);
    // Made anew for each look, so a sound from the previous look cannot satisfy the checks.
    SoundLog sounds;
    const Object& goblin = Goblin();
    EXPECT_TRUE(WaitUntil([&] { return !Health(goblin).IsLife(); }, 12));
    const std::vector<std::string> heard = sounds.Take();
    EXPECT_THAT(heard, testing::Contains(testing::AnyOf("bow", "lance_throw", "soul_shot",
                                                        "frost_bolt", "magic_bolt")));
    EXPECT_THAT(heard, testing::Contains(testing::EndsWith("_hit")));
    Wait(3);
  }
  // Left to the end so that one check covers the shots of all five looks.
  EXPECT_EQ(Lost(far), 0);
}

TEST_P(EveryTower, AShotNeverHitsALaterLifeOfItsTarget) {
  Build(GetParam());
  Object& first = Goblin();
  ASSERT_TRUE(WaitUntil([] { return Count<SingleShot>() > 0; }, 3));
  // The tower goes while its shot is still in the air, so nothing but that shot could harm the
  // second goblin.
  placement->Clean();
  first.Require<ObjectManager>()->DestroyObject();
  Step();
  const Object& second = Goblin();
  // The same address comes back for the new goblin. This is the dangerous case: a shot that
  // remembered only the object would take the newcomer for its target.
  ASSERT_EQ(&second, &first);
  Wait(3);
  EXPECT_EQ(Lost(second), 0);
  // The shot must also end, instead of hanging about without a target.
  EXPECT_EQ(Count<SingleShot>(), 0);
}

TEST_P(EveryTower, AShotLandsAfterItsTowerIsSoldButNoOtherFollows) {
  const float damage = Build(GetParam()).Damage();
  const Object& butt = Butt();
  ASSERT_TRUE(WaitUntil([] { return Count<SingleShot>() > 0; }, 3));
  placement->Clean();
  Wait(4);
  // Exactly one shot's worth: less would mean that the shot vanished with its tower, more that
  // another was fired.
  EXPECT_NEAR(Lost(butt), damage, 0.01);
}

TEST_P(EveryTower, APreviewShowsOnlyTheLookAskedFor) {
  Object& preview = Build(GetParam()).database->preview->Instantiate();
  preview.Require<TowerPreview>()->Setup(4, 2);
  EXPECT_TRUE(Shows(preview, "Branch2"));
  EXPECT_FALSE(Shows(preview, "Level1"));
}

TEST_P(ShooterTower, TheFirstBranchLeavesAWoundForFiveSeconds) {
  const float damage = Build(GetParam(), 1).Damage();
  const Object& butt = Butt();
  const char* wound = IsArcher() ? "Poison" : "ColdInfection";
  ASSERT_TRUE(WaitUntil([&] { return Shows(butt, wound); }, 3));
  // Switches the tower off at the first wound, so that no further shot adds to the total.
  placement->data->Owner().SetActive(false);
  Wait(6);
  // The wound adds a tenth of the shot: a shot of 20 would come to 22 in all.
  EXPECT_NEAR(Lost(butt), damage * 1.1f, 0.02);
  EXPECT_FALSE(Shows(butt, wound));
}

TEST_P(ShooterTower, TheSecondBranchHoldsFastForTenSeconds) {
  Build(GetParam(), 2);
  const Object& butt = Butt();
  const auto held = [&] { return IsArcher() ? Status(butt).IsStun() : Status(butt).IsFreeze(); };
  ASSERT_TRUE(WaitUntil(held));
  EXPECT_TRUE(Shows(butt, IsArcher() ? "MagicRope" : "Freeze"));
  // Sold at once, so no later shot can renew the hold. It must then still last at 9.5 seconds and
  // be over by 11.
  placement->Clean();
  Wait(9.5);
  EXPECT_TRUE(held());
  Wait(1.5);
  EXPECT_FALSE(held());
}

TEST_P(ShooterTower, RankSkillsAddAFigureThenSpeed) {
  // Returns what one tower deals in 30 seconds at a given rank. Each call starts a fresh battle
  // with a fresh target, so the three totals can be compared.
  const auto damageAtRank = [&](int rank) {
    BeginBattle();  // A tower counts its figures once in a battle.
    const Object& butt = Butt();
    Build(GetParam(), 0, rank);
    Wait(30);
    placement->Clean();
    // Shots still under way when the tower is sold get a second to land and be counted.
    Wait(1);
    return Lost(butt);
  };
  const float alone = damageAtRank(0), paired = damageAtRank(1), quickened = damageAtRank(2);
  // The second figure doubles the total, and the quicker attack adds about 15 percent. The margins
  // are wide because only whole shots count: one more or less at the end shifts the ratio.
  EXPECT_NEAR(paired / alone, 2, 0.1);
  EXPECT_NEAR(quickened / paired, 1.15, 0.06);
}

TEST_P(ShooterTower, RankSkillsAddCriticalHitsThenBlowsFromTheSky) {
  const Object& butt = Butt();
  const Object& bystander = Butt(2.7f);
  const auto crit = [] { return Shows(Scene::Root(), "TextPop_Crit"); };
  Build(GetParam(), 0, 2);
  // Criticals and blows from the sky come by chance, so the waits for them are long, while the
  // checks that they are absent can only cover a limited time.
  EXPECT_FALSE(WaitUntil(crit, 30));
  Build(GetParam(), 0, 3);
  EXPECT_TRUE(WaitUntil(crit, 90));
  EXPECT_FALSE(WaitUntil([] { return Count<ArrowStraightArea>() > 0; }, 20));
  // The smaller of the two losses is above 0 only when both have been hurt, so 0 shows that at
  // least one is still untouched at rank 3.
  ASSERT_EQ(std::min(Lost(butt), Lost(bystander)), 0);
  Build(GetParam(), 0, 4);
  EXPECT_TRUE(WaitUntil([&] { return std::min(Lost(butt), Lost(bystander)) > 0; }, 200));
}

TEST_P(MageTower, RankSkillsAddSoulsDamageRangeAndASlow) {
  struct Case {
    int rank, victims;
    float damage;
    bool reachesFar, slows;
  };
  // Each rank keeps what the earlier ones gave: rank 1 raises the victims from 4 to 6, rank 2 the
  // damage to 1.2 times the row, rank 3 the reach, and rank 4 adds the slow.
  for (const Case& expected : {Case{0, 4, 1, false, false},
                               {1, 6, 1, false, false},
                               {2, 6, 1.2f, false, false},
                               {3, 6, 1.2f, true, false},
                               {4, 6, 1.2f, true, true}}) {
    SCOPED_TRACE(expected.rank);
    const TowerData row = *Build(GetParam(), 0, expected.rank).dataCurrent;
    // Eight targets are more than the six souls of the highest ranks, so the number of victims is
    // limited by the tower and not by the crowd.
    std::vector<Object*> crowd(8);
    for (Object*& unit : crowd) unit = &Butt();
    const auto hurt = [](const Object* unit) { return Lost(*unit) > 0; };
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(crowd, hurt); }, 3));
    // The souls of a volley need not land in the same frame; a few more steps let the rest arrive
    // before they are counted.
    Step(5);
    EXPECT_EQ(std::ranges::count_if(crowd, hurt), expected.victims);
    const Object& victim = **std::ranges::find_if(crowd, hurt);
    EXPECT_NEAR(Lost(victim), row.damage * expected.damage, 0.01);
    EXPECT_EQ(Status(victim).PercentageSlow() > 0, expected.slows);

    // With the crowd gone, the far target is the only one that the tower could choose.
    for (Object* unit : crowd) unit->SetActive(false);
    // Stands 0.45 past the range in the row, so it can be hit only once rank 3 has extended the
    // reach.
    Object& far = Butt(row.range + 0.45f);
    Wait(4);
    EXPECT_EQ(hurt(&far), expected.reachesFar);
    far.SetActive(false);
  }
}

TEST_P(MageTower, ADecoyTakesAnEnemysPlaceAndHandsOnItsWounds) {
  const Object& goblin = Goblin();
  Build(GetParam(), 1);
  ASSERT_TRUE(WaitUntil([] { return Count<Dummy>() == 1; }, 2));
  // The goblin is switched off while its decoy stands in for it, and comes back later as the same
  // object.
  EXPECT_FALSE(goblin.IsActive());
  placement->Clean();
  Wait(2);
  // Written to the decoy alone. Finding 7 on the goblin afterwards proves that health is handed
  // back at the end of the exchange.
  Health(Scene::Root().RequireInChildren<Dummy>()->Owner()).SetHpCurrent(7);
  ASSERT_TRUE(WaitUntil([&] { return goblin.IsActive(); }, 2.5));
  EXPECT_NEAR(Health(goblin).HpCurrent(), 7, 0.01);
  EXPECT_EQ(Count<Dummy>(), 0);
}

TEST_P(MageTower, BeatingADecoyBeatsItsEnemy) {
  const Object& goblin = Goblin();
  Build(GetParam(), 1);
  ASSERT_TRUE(WaitUntil([] { return Count<Dummy>() == 1; }, 2));
  Wait(1.1);
  Hit(&Scene::Root().RequireInChildren<Dummy>()->Owner(), *Damager::Make(1000, nullptr));
  Wait(4);
  // The goblin never took a blow itself. It must stay away all the same and leave the count, or
  // the wave could not end.
  EXPECT_FALSE(goblin.IsActive());
  EXPECT_EQ(Count<Dummy>(), 0);
  EXPECT_EQ(GamePlay_SpawnEnemies::Instance()->EnemiesCount(), 0);
}

TEST_P(MageTower, ADecoyFeelsWhatTheBlowsAtItBringOn) {
  Goblin();
  Build(GetParam(), 1);
  ASSERT_TRUE(WaitUntil([] { return Count<Dummy>() == 1; }, 2));
  placement->Clean();
  Wait(1.1);
  Object& hen = Scene::Root().RequireInChildren<Dummy>()->Owner();
  Affect(hen, &IWeaken::Weaken, 100.f, 5.f);
  const float before = Health(hen).HpCurrent();
  Hit(&hen, *Damager::Make(10, nullptr));
  // Weakened by 100 percent, the decoy takes double: a blow of 10 costs it 20.
  EXPECT_NEAR(before - Health(hen).HpCurrent(), 20, 0.01);
}

TEST_P(MageTower, TheSecondBranchHealsAlliesWithinHalfItsRange) {
  // The return type is spelled out because a lambda would otherwise deduce a plain Object and try
  // to copy it.
  const auto wounded = [&](float distance) -> Object& {
    Object& ally = Place(Spawn("{extends: enemies/goblin, layer: Ally}"), distance);
    Health(ally).ratioHp = 0.1;
    return ally;
  };
  const Object &near = wounded(1), &far = wounded(-2.2f);
  Build(GetParam(), 2);
  Wait(2.5);
  // Both start at 0.1 of their health, so the wizard tower gives back 0.15 and the frost tower
  // 0.5, while the ally at 2.2 gets nothing.
  EXPECT_NEAR(Health(near).ratioHp, GetParam() == TowerID::wizard ? 0.25 : 0.6, 0.001);
  EXPECT_NEAR(Health(far).ratioHp, 0.1, 0.001);
}

}  // namespace
}  // namespace tg
