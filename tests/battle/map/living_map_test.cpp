/*
 * Tests what a map's own objects do in battle: obstacles, farm fields, portals and ice. Enter
 * writes a small map over the selected stage and begins a battle on it, so it comes before a test
 * looks up map objects, builds towers or sends walkers. Taps go through the input queue and the
 * camera as real touches do. Results are read from gold, lives, positions and animation tracks.
 */
#include <set>

#include "battle/combat/indicative_target.h"
#include "battle/combat/object_take_damage.h"
#include "battle/controller/game_play_data.h"
#include "battle/farm/field.h"
#include "battle/farm/seed_table.h"
#include "battle/map/map.h"
#include "battle/map/obstacle.h"
#include "battle/map/stage_maps.h"
#include "battle/movement/enemy_motor.h"
#include "combatants/allies/ally_controller.h"
#include "combatants/towers/squad_towers.h"
#include "foundation/data/item_database.h"
#include "foundation/data/plant_database.h"
#include "foundation/save/game_datas.h"
#include "platform/animation/skeleton.h"
#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"
#include "support/tower_test.h"

namespace tg {
namespace {

class LivingMapTest : public TowerTest {
 protected:
  /// A straight road with one placement, and these objects.
  void Enter(const std::string& objects,
             const std::string& roads = "{points: [[-9.6, -2], [9.6, -2]]}") {
    // The override must be in place before BeginBattle loads the map. Doubled braces come out of
    // fmt as single ones, so an empty `objects` still gives a valid `objects: {}`.
    OverrideContent(MapName(1, GameSetup::StageSelected()),
                    fmt::format("{{theme: meadow, roads: [{}], placements: [[0, 0]], heroes: "
                                "[[0, 3], [1, 3], [2, 3], [3, 3]], objects: {{{}}}}}",
                                roads, objects));
    BeginBattle();
    Wait(3);
  }

  static void Tap(const Object& object) {
    const Vec2 at = Camera::Showing(object)->WorldToScreen(object.Position());
    for (const auto phase : {Touch::Phase::down, Touch::Phase::up}) {
      // Press and release are stepped separately, so the game sees them in two frames, as with a
      // finger. The wait afterwards adds 0.4 s to a test's timeline for each tap.
      Input::Queue({0, at, phase});
      Step();
    }
    Wait(0.4);
  }

  static int Gold() { return GamePlay_Data::Instance()->Gold(); }
  static Object& Walker(int lane) {
    Object& enemy = GamePlay_SpawnEnemies::Instance()->Send(EnemyID::enemy0, 0, 0);
    Enemy_Motor& motor = *enemy.Require<Enemy_Motor>();
    // Sends the enemy in lane 0 first, then sets it on the same path again in the wanted lane.
    motor.SetPath(*motor.GetDatas().path, lane);
    return enemy;
  }
};

TEST_F(LivingMapTest, TowersBreakAnObstacleOnlyOnceItIsMarkedAndItLeavesAPlacementAndGold) {
  Enter("Bush: {extends: map/bush, position: [1.6, 0], with: {gold: 30}}");
  Object& bush = Map::GetObjectMap("Bush");
  Build(TowerID::archer);
  Wait(3);
  // The archer has had three seconds beside the bush, so an unmarked obstacle is left alone, not
  // merely out of time.
  EXPECT_EQ(Lost(bush), 0);

  const int gold = Gold();
  Tap(bush);
  ASSERT_TRUE(WaitUntil([&] { return !bush.IsActive(); }));
  Wait(1);
  EXPECT_EQ(Gold(), gold + 30);
  EXPECT_EQ(IndicativeTargetManager::Target(), nullptr);
  EXPECT_EQ(GameDatas::CountKillMapObject(), 1);
  const auto placements = Scene::Root().AllInChildren<TowerPlacement>();
  // The map's own placement and the new one, which must stand exactly where the bush was.
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_EQ(placements[1]->Position(), bush.Position());
}

TEST_F(LivingMapTest, EveryKindOfAttackerCanBreakAnObstacle) {
  for (const TowerID kind : {TowerID::wizard, TowerID::turret, TowerID::lance, TowerID::frost,
                             TowerID::storm, TowerID::guard, TowerID::wolf}) {
    Enter("Rock: {extends: map/boulder, position: [0, -1.2], with: {health: 40}}");
    Object& rock = Map::GetObjectMap("Rock");
    Build(kind);
    Wait(3);
    // Some towers fight through units. These are brought within 0.8 of the rock before it is
    // marked, so that they can reach it.
    Scene::Root().ForEachInActiveChildren<Ally_Controller>([](Ally_Controller& unit) {
      unit.SetDestination({0.8f, -1.2f, 0});
    });
    Wait(3);
    Tap(rock);
    EXPECT_TRUE(WaitUntil([&] { return !rock.IsActive(); })) << NameOf(kind);
  }
}

TEST_F(LivingMapTest, TheFirstObstacleEverBrokenGivesOneCountedItem) {
  const auto owned = [] {
    int count = 0;
    for (const ItemDatabase* item : ResourcesData::Instance().ItemDatabases()) {
      // Sums the counted items whatever their kind, so the test holds for whichever one is given.
      // Free items are left out because they are not owned by number.
      if (!item->free) count += item->Quantity();
    }
    return count;
  };
  Enter("Bush: {extends: map/bush, position: [1.6, 0]}");
  const int before = owned();
  Map::GetObjectMap("Bush").Require<Object_TakeDamage>()->Execution();
  Wait(4);
  EXPECT_EQ(owned(), before + 1);
}

TEST_F(LivingMapTest, TheChanceOfAnItemFallsToAFloor) {
  // Ten points go with each broken obstacle, down to a floor of 20: 7 broken give 30, 8 give 20,
  // and 50 still give 20 where the plain sum would be -400.
  for (const auto& [broken, chance] : {std::pair{0, 100}, {1, 90}, {7, 30}, {8, 20}, {50, 20}}) {
    EXPECT_EQ(ObjectMap_Destroyed::ItemChance(broken), chance) << broken;
  }
}

TEST_F(LivingMapTest, ATreeSwaysUnpromptedAndShakesEvenAtAHarmlessHit) {
  Enter("Tree: {extends: map/thicket, position: [4, 0]}");
  Object& tree = Map::GetObjectMap("Tree");
  const Skeleton& body = *tree.RequireInChildren<Skeleton>();
  EXPECT_FALSE(body.IsBusy(0));
  EXPECT_TRUE(WaitUntil([&] { return body.Current(0) == "sway"; }, 7.1));

  tree.Require<Object_TakeDamage>()->TakeDamage(*Damager::Make(0, nullptr));
  // The hit plays on track 1 and the swaying on track 0, so one need not interrupt the other.
  EXPECT_EQ(body.Current(1), "hit");
  EXPECT_EQ(Lost(tree), 0);
}

TEST_F(LivingMapTest, ACropIsPaidForGrowsForItsTimeAndPaysOnce) {
  Enter("Farm: {extends: map/farm, position: [4, 0]}");
  Object& farm = Map::GetObjectMap("Farm");
  const Field& field = *farm.Require<Field>();
  Tap(farm);
  SeedElement& seed = *Scene::Root().RequireInChildren<SeedElement>();
  const PlantDatabase& crop = *seed.database;
  const Text& price = *seed.Owner().Find("Price")->Require<Text>();

  // One coin short: the tap must buy nothing and the price shows red. With the exact sum the
  // colour changes while the popup stays open, and the next tap buys.
  GamePlay_Data::Instance()->SetGold(crop.price - 1);
  Tap(seed.Owner());
  EXPECT_EQ(field.State(), FieldState::free);
  EXPECT_EQ(price.look.color, kRed);
  GamePlay_Data::Instance()->SetGold(crop.price);
  EXPECT_EQ(price.look.color, kWhite);
  Tap(seed.Owner());
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Count<Plant>(), 6);

  // Tapping a growing field neither opens the seed popup nor harvests.
  Tap(farm);
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
  // The two taps since planting took about 0.8 s, so this stops some 0.7 s before the crop is
  // ripe. The next wait ends about 0.5 s after, and the tap there harvests.
  Wait(crop.timeGrow - 1.5);
  EXPECT_EQ(field.State(), FieldState::sapling);
  Wait(1.2);
  Tap(farm);
  EXPECT_EQ(Gold(), crop.bonus);
  EXPECT_EQ(Count<Plant>(), 0);

  Tap(farm);
  EXPECT_TRUE(Popup_UIs::IsPopupOpening());
  // An object away from the farm gives the tap a place outside the popup, which closes it. The
  // gold is then still one bonus.
  Tap(Spawn("position: [-4, 0]"));
  EXPECT_FALSE(Popup_UIs::IsPopupOpening());
  EXPECT_EQ(Gold(), crop.bonus);
}

TEST_F(LivingMapTest, APortalSendsEveryLaneOnAlongTheOtherRoadAtNoCostInLives) {
  Enter("", "{points: [[-9.6, -2], [-5, -2]], teleport: 1}, {points: [[4, 2], [9.6, 2]]}");
  for (int lane = 0; lane < 3; ++lane) {
    const Object& enemy = Walker(lane);
    ASSERT_TRUE(WaitUntil([&] { return enemy.Position().x > 4.5f; }, 15)) << lane;
    EXPECT_NEAR(enemy.Position().y, 2, 0.7f);
    EXPECT_EQ(enemy.Require<Enemy_Motor>()->GetDatas().lane, lane);
    // Felled before it can walk off the second road, which would cost lives and spoil the final
    // check.
    enemy.Require<Object_TakeDamage>()->Execution();
  }
  EXPECT_EQ(GamePlay_Data::Instance()->Health(), GamePlay_Data::MaxHealth());
}

TEST_F(LivingMapTest, APortalCarriesAHeroOnButLeavesATowersUnitsAtTheirFlag) {
  Enter("", "{points: [[-9.6, -2], [0.6, -2]], teleport: 1}, {points: [[4, 3], [9.6, 3]]}");
  const auto& squad = *Build(TowerID::guard).Require<SquadTower_Attack>();
  Wait(4);
  // Walkers in all three lanes keep the guards fighting near the portal at [0.6, -2]. A unit
  // carried along would come out at [4, 3], away from its flag.
  for (int i = 0; i < 6; ++i) {
    Walker(i % 3);
    Wait(1.5);
  }
  Wait(10);
  for (const auto& unit : squad.Units()) {
    EXPECT_LT(glm::distance(Vec2(unit->Position()), Vec2(squad.PosFlag())), 1.5f);
  }

  Object& hero = Scene::Root().RequireInChildren<Hero_Data>()->Owner();
  hero.SetActive(true);
  hero.SetPosition(Extensions::ToPos2D(Vec2(-1, -2)));
  // The straight way to this point leads through the portal, so the hero turns up on the upper
  // road instead.
  hero.Require<Ally_Controller>()->SetDestination(Extensions::ToPos2D(Vec2(2, -2)));
  ASSERT_TRUE(WaitUntil([&] { return hero.Position().y > 2; }, 5));
  EXPECT_GT(hero.Position().x, 3);
}

TEST_F(LivingMapTest, IceSpeedsAWalkerOnlyWhileItIsOnIt) {
  Enter("Ice: {extends: map/ice, position: [-6, -2], with: {percent: 100}}");
  const Object& enemy = Walker(1);
  // Waits until the walker has passed x, then measures the next 0.2 s. The walker only moves
  // right, so the samples must be taken in rising order: before, on and beyond the ice. 100
  // percent doubles the pace.
  const auto paceAt = [&](float x) {
    WaitUntil([&] { return enemy.Position().x > x; });
    const float from = enemy.Position().x;
    Wait(0.2);
    return enemy.Position().x - from;
  };
  const float plain = paceAt(-9);
  EXPECT_NEAR(paceAt(-6.5f), 2 * plain, 0.01f);
  EXPECT_NEAR(paceAt(-4), plain, 0.01f);
}

// Gaits and cries are only the picture and the sound: they leave the battle's own draws alone.
TEST_F(LivingMapTest, AFileOfFootSoldiersWalksInTwoGaitsAndFallsWithoutTouchingTheBattlesChances) {
  Enter("");
  // A copy of the battle's random stream as it stands now. One draw from the real stream while the
  // goblins walk or fall would put the two out of step, and the numbers compared at the end would
  // differ.
  const RandomStream rules = Random();
  std::set<std::string, std::less<>> gaits;
  std::vector<Object*> file;
  for (int i = 0; i < 12; ++i) {
    file.push_back(&Walker(0));
    Wait(0.3);
    gaits.emplace(file.back()->RequireInChildren<Skeleton>()->Current(0));
  }
  EXPECT_EQ(gaits, (std::set<std::string, std::less<>>{"run", "run2"}));
  for (Object* goblin : file) goblin->Require<Object_TakeDamage>()->Execution();
  Wait(0.5);
  RandomStream expected = rules;
  EXPECT_EQ(Random().Int(0, 1 << 30), expected.Int(0, 1 << 30));
}

}  // namespace
}  // namespace tg
