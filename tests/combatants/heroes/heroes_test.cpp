/*
 * Plays one hero at a time and measures what plain blows, intrinsic skills and aimed skills do to
 * targets placed around the hero. Enter comes first, because it provides the hero that the other
 * helpers work on. SetIntrinsics then fixes the values of the three intrinsic skills, Dummy sets
 * out targets and Cast aims the skill at a point. Expected losses are multiples of the hero's own
 * record, read through Stats, so most checks survive a change to the shipped numbers.
 */
#include "battle/combat/object_attack.h"
#include "battle/combat/object_manager.h"
#include "battle/combat/object_take_damage.h"
#include "battle/controller/game_play_controller.h"
#include "battle/dragdrop/unit_drag_sources.h"
#include "battle/map/map_layout.h"
#include "battle/movement/path_movement.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/heroes/hero_skill.h"
#include "combatants/projectiles/single_shots.h"
#include "foundation/data/equipment.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/save/game_datas.h"
#include "foundation/util/extensions.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene.h"
#include "support/hero_test.h"
#include "support/sound_log.h"

namespace tg {
namespace {

constexpr int kVeteran = 10;  // Every intrinsic skill is open by then.
// Offsets on the field: one within arm's reach, one on the opposite side, and one far enough off
// that only an aimed skill gets there.
constexpr Vec2 kBeside{0.55f, 0}, kBehind{-0.7f, 0}, kMark{-3.6f, 0.5f};

TEST_F(HeroTest, AHeroLetsGoOfAnEnemyThatHeCannotGetAt) {
  Enter(HeroID::swordsman, 1);
  // The walkable ground ends with the view, and the goblin stands beyond it.
  Object& goblin = GamePlay_SpawnEnemies::Instance()->Send(EnemyID::enemy0, 0, 0);
  Disarm(goblin);
  const Vec3 entry = goblin.Position();
  // The entry is pulled back to the nearest point in view. It has to lie outside the view, since
  // otherwise the two points coincide and normalize is handed a zero vector.
  const Vec3 edge = Extensions::ToPos2D(glm::clamp(Vec2(entry), kMapView.min, kMapView.max));
  Step(2);
  goblin.Require<PathMovement>()->Stop();
  // The goblin stands 1.3 beyond the edge and the hero 0.1 inside it, a gap of 1.4 that he cannot
  // close. Its path is stopped first, or it would walk into the view.
  goblin.SetPosition(edge + glm::normalize(entry - edge) * 1.3f);
  hero->SetPosition(edge - glm::normalize(entry - edge) * 0.1f);
  hero->Require<Ally_Controller>()->SetDestination(hero->Position());

  const auto isHeld = [&] { return !goblin.Require<Object_Attack>()->Attackers().empty(); };
  ASSERT_TRUE(WaitUntil(isHeld, 3));
  // The first wait proves that the hero did take hold, so an empty list here means that he let go.
  EXPECT_TRUE(WaitUntil(std::not_fn(isHeld), 3));
  EXPECT_EQ(Lost(goblin), 0);
}

TEST_F(HeroTest, LevelsAndWornEquipmentRaiseAHerosNumbers) {
  // With the shipped equipment hidden, the hood below is the only piece that can change the
  // numbers.
  HideContent("data/equipment");
  OverrideContent("data/equipment/hood", R"(
{equipmentID: hood, type: 1, equipmentGroupID: group1, icon: white,
 data: {health: {1: 30}, base_health_percent: {1: 10}, damage: {1: 4}, base_attack_speed_percent: {1: 25},
        skill_damage_percent: {1: 50}}})");
  const EquipmentType hood{EquipmentID::hood, 1};
  GameDatas::AddEquipment(hood, 1, 1).SetEquipped(HeroID::swordsman);
  GameDatas::AddEquipment(hood, 1, 1);  // Nobody wears this one.
  // Equipment and skill level are saved before Enter, so that the hero is made with them.
  GameDatas::SetLevelSkillHero(HeroID::swordsman, 4, 2);
  Enter(HeroID::swordsman, 6);

  const HeroData& base = *hero->Require<Hero_Data>()->database->data;
  // Percentages multiply first and the flat bonus is added last: a base of 100 gives 100 * 2 * 1.1
  // + 30 = 250. The spare hood would add its share again if it counted.
  EXPECT_NEAR(Data(*hero).HpCurrent(), base.maxHp * 2 * 1.1 + 30, 0.01);
  EXPECT_NEAR(Data(*hero).Damage(), base.damage * 1.5 + 4, 0.01);
  // Attack speed divides the time between blows, so 25 percent more turns 1 second into 0.8.
  EXPECT_NEAR(Data(*hero).TimeAttack(), base.timeAttack / 1.25, 0.01);
  EXPECT_NEAR(Stats().damageSkill, base.damageSkill * 1.2 * 1.5, 0.01);
}

TEST_F(HeroTest, ASelectedHeroShowsHowFarItsRangeReaches) {
  for (const HeroID id : {HeroID::swordsman, HeroID::selene}) {
    Enter(id, 1);
    AllyGetMovement& source = *hero->Require<AllyGetMovement>();
    Object& reach = *hero->Find("Mark/Reach");
    EXPECT_FALSE(reach.IsActiveInScene());

    source.OnSelect(true);
    ASSERT_TRUE(reach.IsActiveInScene());
    const float range = Data(*hero).Range();
    EXPECT_GT(range, 1);
    // The mark's scale is the range itself, the same on both axes.
    EXPECT_EQ(reach.Scale(), Vec2(range));

    // Sized when shown, so a wider range shows from the next selection on.
    Data(*hero).percentRangeExtents.push_back(30);
    EXPECT_EQ(reach.Scale(), Vec2(range));
    source.OnSelect(false);
    source.OnSelect(true);
    EXPECT_NEAR(reach.Scale().x, range * 1.3f, 1e-4);
  }
}

TEST_F(HeroTest, IntrinsicSkillsStayShutAtFirst) {
  Enter(HeroID::dazude, 1);
  // All three are set to 100, yet a hero of level 1 deals exactly one plain blow, so the level
  // alone keeps them shut.
  SetIntrinsics(100, 100, 100);
  Object& foe = Dummy(kBeside);
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 3));
  EXPECT_NEAR(Lost(foe), Stats().damage, 0.1);
  EXPECT_FALSE(Status(foe).IsStun());
  EXPECT_FALSE(hero->Find("Aura")->IsActive());
}

TEST_F(HeroTest, TheSwordsmansSpinDealsABlowAndAHalfAllRound) {
  Enter(HeroID::swordsman, kVeteran);
  SetIntrinsics(100, 0, 0);
  Dummy(kBeside);
  Object& behind = Dummy(kBehind);
  ASSERT_TRUE(WaitUntil([&] { return Lost(behind) > 0; }, 3));
  Wait(0.75);
  // The second dummy stands on the far side, where only the spin reaches. The total is read 0.75
  // seconds after the first loss, when the spin has dealt all of its one and a half blows.
  EXPECT_NEAR(Lost(behind), 1.5 * Stats().damage, 0.1);
}

TEST_F(HeroTest, TheSwordsmansChopStunsAndMayBeCritical) {
  Enter(HeroID::swordsman, kVeteran);
  // The chop and the critical hit are both certain at 100, so the loss is always double and chance
  // plays no part.
  SetIntrinsics(0, 100, 100);
  Object& foe = Dummy(kBeside);
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 3));
  EXPECT_NEAR(Lost(foe), 2 * Stats().damage, 0.1);
  EXPECT_TRUE(Status(foe).IsStun());
}

// The blows and volleys beside the plain attacks have sounds of their own.
struct Blow {
  std::string name;
  HeroID hero;
  std::array<float, 3> intrinsics;
  Vec2 foe;
  std::vector<std::string> sounds;  ///< One of them is heard.

  // GoogleTest finds this by argument lookup and prints the name in place of the bytes of the
  // struct.
  friend void PrintTo(const Blow& blow, std::ostream* out) { *out << blow.name; }
};

class BlowTest : public HeroTest, public testing::WithParamInterface<Blow> {};

TEST_P(BlowTest, IsHeard) {
  const Blow& blow = GetParam();
  Enter(blow.hero, kVeteran);
  SetIntrinsics(blow.intrinsics[0], blow.intrinsics[1], blow.intrinsics[2]);
  SoundLog sounds;
  Object& foe = Dummy(blow.foe);
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 3));
  const std::vector<std::string> heard = sounds.Take();
  // One match is enough, since other sounds may be in the log as well.
  EXPECT_TRUE(std::ranges::find_first_of(heard, blow.sounds) != heard.end())
      << fmt::format("{}", fmt::join(heard, " "));
}

INSTANTIATE_TEST_SUITE_P(
    Heroes, BlowTest,
    testing::Values(
        Blow{"Spin", HeroID::swordsman, {100, 0, 0}, kBeside, {"sword_spin"}},
        Blow{"Chop", HeroID::swordsman, {0, 100, 0}, kBeside, {"sword1", "sword2", "sword3"}},
        Blow{"SeleneUpClose", HeroID::selene, {0, 0, 0}, {0.4f, 0}, {"swing"}},
        Blow{"BunchOfArrows", HeroID::selene, {100, 0, 0}, {2, 0}, {"bow_heavy"}}),
    [](const auto& each) { return each.param.name; });

TEST_F(HeroTest, DazudesFireballBindsAndMayBeCritical) {
  Enter(HeroID::dazude, kVeteran);
  SetIntrinsics(0, 100, 100);
  Object& foe = Dummy({2, 0});
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 3));
  EXPECT_NEAR(Lost(foe), 2 * Stats().damage, 0.1);
  EXPECT_TRUE(Status(foe).IsStun());
}

TEST_F(HeroTest, DazudeBurnsOnlyWhatStandsNextToHer) {
  Enter(HeroID::dazude, kVeteran);
  // Without her own attack, the burning around her is the only thing that can hurt the dummies.
  Disarm(*hero);
  Object &near = Dummy(kBeside), &far = Dummy({2, 0});
  Wait(3);
  // One burn falls in each of the three seconds. With a damage of 20 and 10 percent that is 2 a
  // second, 6 in all.
  EXPECT_NEAR(Lost(near), 3 * Stats().damage * Stats<HeroDazudeData>().percentIntrinsic1 / 100,
              0.1);
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(HeroTest, GrimstoneSlowsHisNeighboursAndCallsLightningOnThem) {
  Enter(HeroID::grimstone, kVeteran);
  // These values are not all odds. The second is the strength of the slow, read back below as 30.
  SetIntrinsics(0, 30, 100);
  Object &foe = Dummy(kBeside), &neighbour = Dummy(kBeside + Vec2(0.3f, 0)), &far = Dummy(kMark);
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 3));
  EXPECT_NEAR(Lost(foe), 2 * Stats().damage, 0.1);
  EXPECT_NEAR(Lost(neighbour), Stats().damage, 0.1);
  Wait(1);
  EXPECT_EQ(Status(foe).PercentageSlow(), 30);
  EXPECT_EQ(Status(far).PercentageSlow(), 0);
}

TEST_F(HeroTest, EnemiesFightGrimstonesPillarUntilItSinks) {
  Enter(HeroID::grimstone, kVeteran);
  SetIntrinsics(100, 0, 0);
  Dummy({1.4f, 0});
  ASSERT_TRUE(WaitUntil([&] { return On("Ally").size() == 2; }, 3));
  // The layer holds the hero and the pillar in no promised order, so the pillar is whichever is
  // not the hero.
  Object& pillar = *On("Ally")[On("Ally")[0] == hero ? 1 : 0];
  // Set back to zero so that no second pillar rises while this one is timed.
  SetIntrinsics(0, 0, 0);
  Object& goblin =
      PoolingManager::GetObjectPooled(Template::Named("enemies/goblin"), At({1.8f, 0}));
  goblin.Require<ObjectManager>()->Init();
  goblin.Require<PathMovement>()->distanceCurrent = 5;  // Nobody fights at the start of the road.

  // The pillar is checked 0.2 seconds before its time is up and again 0.2 seconds after.
  Wait(Stats<HeroGrimstoneData>().timeIntrinsic1 - 0.2);
  EXPECT_TRUE(pillar.IsActive());
  EXPECT_GT(Lost(pillar), 0);
  Wait(0.4);
  EXPECT_FALSE(pillar.IsActive());
}

TEST_F(HeroTest, SeleneAddsFiveArrowsToALuckyShot) {
  Enter(HeroID::selene, kVeteran);
  SetIntrinsics(100, 0, 0);
  Object& foe = Dummy({2, 0});
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 3));
  // She leaves the field at the first hit, so no further shot counts. The arrows already in flight
  // land during the wait, and one plus five makes six.
  hero->SetActive(false);
  Wait(2);
  EXPECT_NEAR(Lost(foe), 6 * Stats().damage, 0.1);
}

TEST_F(HeroTest, SeleneStrikesWhatComesTooCloseWithoutAnArrow) {
  Enter(HeroID::selene, 1);
  Object& foe = Dummy({0.4f, 0});
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 3));
  EXPECT_NEAR(Lost(foe), Stats().damage, 0.1);
  EXPECT_TRUE(Scene::Root().AllInChildren<Arrow>().empty());
}

TEST_F(HeroTest, OnlyAnArcherTowerStrengthensSelene) {
  Enter(HeroID::selene, kVeteran);
  TowerPlacement& plot = *On("Placement").front()->Require<TowerPlacement>();
  hero->SetPosition(plot.Position() + Vec3(1, 0, 0));
  // Cleaning the plot first leaves one tower at a time beside her. The second call therefore also
  // shows that the archer tower's bonus ends when that tower is gone.
  const auto damageBeside = [&](TowerID tower) {
    plot.Clean();
    plot.Build(ResourcesData::Instance().GetTowerDatabase(tower).GetTowerTemplate());
    Wait(0.6);
    return Data(*hero).Damage() / Stats().damage;
  };
  EXPECT_FLOAT_EQ(damageBeside(TowerID::archer),
                  1 + Stats<HeroSeleneData>().percentIntrinsic2 / 100);
  EXPECT_FLOAT_EQ(damageBeside(TowerID::wizard), 1);
}

TEST_F(HeroTest, SelenesChantHeals) {
  Enter(HeroID::selene, kVeteran);
  Data(*hero).SetHpCurrent(1);
  Wait(1);
  // Exactly one heal falls in this second, a share of her full health rather than of the 1 point
  // left.
  EXPECT_NEAR(Data(*hero).HpCurrent(),
              1 + Stats().maxHp * Stats<HeroSeleneData>().percentIntrinsic3 / 100, 0.1);
}

TEST_F(HeroTest, ABeanstalkStandsInTheWayForItsTime) {
  Enter(HeroID::selene, 1);
  Cast(kMark);
  ASSERT_TRUE(WaitUntil([&] { return On("Ally").size() == 2; }, 2));
  Wait(Stats<HeroSeleneData>().timeSkill - 0.2);
  EXPECT_EQ(On("Ally").size(), 2u);
  Wait(0.4);
  EXPECT_EQ(On("Ally").size(), 1u);
}

TEST_F(HeroTest, GrimstoneStunsWhereHeLandsAndStaysThere) {
  Enter(HeroID::grimstone, 1);
  Object& foe = Dummy(kMark + Vec2(1, 0));
  Cast(kMark);
  ASSERT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 2));
  EXPECT_TRUE(Status(foe).IsStun());
  EXPECT_EQ(hero->Position(), At(kMark));
  // The post moves with him. Checking the position alone would miss a hero who is about to walk
  // back to his old place.
  EXPECT_EQ(hero->Require<Ally_Controller>()->posFlag, At(kMark));
}

TEST_F(HeroTest, AFireStormDoesNotFeedOnAWeakenedEnemy) {
  Enter(HeroID::dazude, 1);
  Object& foe = Dummy(kMark);
  Status(foe).Weaken(50, 100);
  Cast(kMark);
  Wait(13);
  // The weakening counts once, for 1.5 times the skill damage. Applied twice it would come to 1.5
  // * 1.5 = 2.25.
  EXPECT_NEAR(Lost(foe), 1.5 * Stats().damageSkill, 0.1);
}

struct AimedSkill {
  HeroID hero;
  int hits;  ///< Of the record's skill damage.
};

class AimedSkillTest : public HeroTest, public testing::WithParamInterface<AimedSkill> {};

TEST_P(AimedSkillTest, HurtsWhatIsInItsCircleEachTimeItIsCast) {
  Enter(GetParam().hero, 1);
  Disarm(*hero);
  Object &inside = Dummy(kMark + Vec2(1, 0)), &outside = Dummy(kMark + Vec2(-2.2f, 0));
  // Losses add up over both casts, so a hero with 3 hits must show 3 after the first and 6 after
  // the second. The wait lets each cast play out before the next.
  for (const int casts : {1, 2}) {
    Cast(kMark);
    Wait(14);
    EXPECT_NEAR(Lost(inside), casts * GetParam().hits * Stats().damageSkill, 0.1);
  }
  EXPECT_EQ(Lost(outside), 0);
}

TEST_P(AimedSkillTest, AHeroWhoFallsInTheMiddleOfItComesBackAndFights) {
  Enter(GetParam().hero, kVeteran);
  Object& spared = Dummy(kMark);
  Cast(kMark);
  Wait(0.3);
  KnockDown(*hero);
  Wait(Stats().timeRevival - 0.5);
  EXPECT_FALSE(hero->IsActive());
  // The target at the mark is unhurt, so the skill broke off when the hero fell and did not go on
  // without him.
  EXPECT_EQ(Lost(spared), 0);

  Wait(1);
  // Half a second past his revival, he is back with full health.
  EXPECT_EQ(Lost(*hero), 0);
  // Dummy takes an offset from the field's origin, so the hero's scene position is turned back
  // into one. The spared target then leaves, so that he has only this foe to fight.
  Object& foe = Dummy(Vec2(hero->Position() - At(Vec2(0))) + Vec2(1.3f, 0));
  spared.SetActive(false);
  EXPECT_TRUE(WaitUntil([&] { return Lost(foe) > 0; }, 4));
}

TEST_P(AimedSkillTest, TheBattleMayEndInTheMiddleOfIt) {
  Enter(GetParam().hero, kVeteran, PetID::rex, kVeteran);
  Dummy(kMark);
  Cast(kMark);
  Wait(0.3);
  GamePlay_Controller::Instance()->EndGame(false, true);
  Wait(0.7);
  Scene::LoadNow("GamePlay");
  // Running the new battle for a while gives anything left over from the old cast the chance to
  // touch what was destroyed with the scene.
  Wait(2);
  // The handle turns false once its object is gone, which shows that the old hero did not outlive
  // the scene.
  EXPECT_FALSE(hero);
  EXPECT_FALSE(GamePlay_Controller::HasEnded());
}

INSTANTIATE_TEST_SUITE_P(Heroes, AimedSkillTest,
                         testing::Values(AimedSkill{HeroID::swordsman, 1},
                                         AimedSkill{HeroID::dazude, 1},
                                         AimedSkill{HeroID::selene, 3},
                                         AimedSkill{HeroID::grimstone, 1}),
                         [](const auto& each) { return std::string(NameOf(each.param.hero)); });

}  // namespace
}  // namespace tg
