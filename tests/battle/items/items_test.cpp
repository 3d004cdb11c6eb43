/*
 * Uses battle items the way a player does: a button creates a drag object, which is moved and
 * dropped on a point of the first stage. A test then reads whether the button's count was spent
 * and lets simulated time pass to see the effect unfold and clear up. The spawner is stopped, so
 * the enemies concerned are those that a test places, either standing still or walking the road.
 * Several tests run two rounds, so that the second meets whatever the first left behind.
 */
#include "battle/combat/object_take_damage.h"
#include "battle/controller/game_play_data.h"
#include "battle/items/bamboo.h"
#include "battle/items/item_drop.h"
#include "battle/items/item_effects.h"
#include "battle/items/sunflower.h"
#include "battle/map/map.h"
#include "battle/movement/enemy_motor.h"
#include "battle/movement/path_movement.h"
#include "combatants/projectiles/hazards.h"
#include "combatants/towers/tower_condition.h"
#include "foundation/data/item_database.h"
#include "foundation/pool/pooling_manager.h"
#include "platform/render/tile_grid.h"
#include "screens/hud/item_element.h"
#include "screens/hud/item_table.h"
#include "support/tower_test.h"

namespace tg {
namespace {

constexpr ItemID kWhetstone = ItemID::item1, kSpyglass = ItemID::item2, kHourglass = ItemID::item3,
                 kBalm = ItemID::item4, kMeteor = ItemID::item5, kMushroom = ItemID::item6,
                 kTunnel = ItemID::item7, kBamboo = ItemID::item8;

// Cells of the first stage.
constexpr Vec2 kRoad{7, 2}, kGrass{7, -0.2f};

class Items : public TowerTest {
 protected:
  // The stage is chosen before the battle begins because the points used below fit that map. The
  // spawner is stopped last, since BeginBattle sets up a new battle.
  Items() {
    GameSetup::SetStageSelected(1);
    BeginBattle();
    GamePlay_SpawnEnemies::Instance()->StopRoutines();
  }

  static ItemElement& Button(ItemID id) { return *ItemTable::Instance()->GetElement(id); }
  static ItemFreeElement& Seeds() { return *ItemTable::Instance()->sunFlower; }

  // Needs a button that has something to give: CreateObject can return null, as it does for the
  // seed button while it reloads.
  static void Drop(GetObjectItem& button, Vec2 point) {
    ItemDrag& drag = *button.CreateObject()->Require<ItemDrag>();
    drag.OnBegin();
    drag.OnDrag(point);
    drag.OnDrop(point);
  }

  /// Drops the only one that the player has, and says whether it was spent.
  static bool Use(ItemID id, Vec2 point) {
    // Starting from exactly one makes the result clear: 0 left means the drop was accepted, 1
    // means it was refused.
    Button(id).SetCount(1);
    Drop(Button(id), point);
    return Button(id).Count() == 0;
  }

  static bool Plant(Vec2 point) {
    Seeds().SetCount(1);
    Drop(Seeds(), point);
    return Seeds().Count() == 0;
  }

  Object& ButtAt(Vec2 point) const {
    Object& butt = Butt();
    butt.SetPosition(Extensions::ToPos2D(point));
    return butt;
  }

  // Puts an enemy at the start of the first road and returns its movement, whose position tells
  // how far it has come.
  PathMovement& Walker() const {
    Object& walker = Butt();
    walker.Require<Enemy_Motor>()->SetPath(Map::GetPaths(PathType::road)[0], 0);
    return *walker.Require<PathMovement>();
  }
};

TEST_F(Items, CostNothingWhereTheyCannotAct) {
  for (const ItemID id : {kWhetstone, kSpyglass, kHourglass}) {
    EXPECT_FALSE(Use(id, placement->Center())) << "an empty plot";
    EXPECT_FALSE(Use(id, kRoad));
  }
  for (const ItemID id : {kMushroom, kTunnel, kBamboo}) EXPECT_FALSE(Use(id, kGrass));
  EXPECT_FALSE(Plant(kGrass));
  // A refused drop must leave neither a drag object nor a started action behind.
  EXPECT_EQ(Count<ItemAction>() + Count<ItemDrag>(), 0);

  Build(TowerID::archer);
  GamePlay_Controller::Instance()->EndGame(true, true);
  for (const ItemID id : {kWhetstone, kBalm, kMeteor, kBamboo}) {
    // The tower and the road are valid targets here, so it is the end of the battle that makes
    // these drops fail.
    EXPECT_FALSE(Use(id, id == kWhetstone ? Vec2(placement->Center()) : kRoad)) << "after the end";
  }
  EXPECT_FALSE(Plant(kRoad));
}

TEST_F(Items, BuffTheTowerBelowAndLeaveNoMarks) {
  Tower_Data& tower = Build(TowerID::archer);
  const float damage = tower.Damage(), range = tower.Range();
  // The whetstone is used twice and spent twice, and the two together give 1.5 times the damage. A
  // change in how repeated uses add up shows in that figure.
  for (const ItemID id : {kWhetstone, kWhetstone, kSpyglass, kHourglass}) {
    EXPECT_TRUE(Use(id, placement->Center()));
    EXPECT_FALSE(Button(id).Owner().IsActive()) << "the last one is gone";
  }
  EXPECT_FLOAT_EQ(tower.Damage(), damage * 1.5f);
  EXPECT_FLOAT_EQ(tower.Range(), range * 1.15f);
  EXPECT_TRUE(tower.Require<Tower_Powerup>()->IsAction());
  EXPECT_FALSE(Shows(tower.Owner(), "Aimed"));

  // The drops above used up the count, so one is given back. The tower is marked as soon as the
  // drag begins, and cancelling clears the mark without spending the item.
  Button(kSpyglass).SetCount(1);
  ItemDrag& drag = *Button(kSpyglass).CreateObject()->Require<ItemDrag>();
  drag.OnBegin();
  EXPECT_TRUE(Shows(tower.Owner(), "Aimed"));
  drag.OnCancel();
  EXPECT_FALSE(Shows(tower.Owner(), "Aimed"));
  EXPECT_EQ(Button(kSpyglass).Count(), 1);
}

TEST_F(Items, BalmHealsAlliesOnly) {
  // The enemy stands only half a unit from the ally, so it is its side and not its distance that
  // keeps it from being healed.
  Object &ally = Place(Spawn("{extends: items/bamboo_clump}"), 2), &enemy = Butt(2.5f);
  for (Object* unit : {&ally, &enemy}) Health(*unit).ratioHp = 0.1;
  Use(kBalm, ally.Position());
  EXPECT_NEAR(Health(ally).ratioHp, 0.8, 1e-4);
  EXPECT_NEAR(Health(enemy).ratioHp, 0.1, 1e-4);
}

TEST_F(Items, EachMeteorHitsOnceAsItLands) {
  const Object &near = ButtAt(kGrass + kLeft), &far = ButtAt(kGrass + 3.f * kLeft);
  for (int fallen = 0; fallen < 2; ++fallen) {
    Use(kMeteor, kGrass);
    Wait(0.5);
    // Half a second after the drop the loss is still that of the earlier meteors. The rounds read
    // 0 then 350, and 350 then 700.
    EXPECT_NEAR(Lost(near), 350 * fallen, 0.1);
    Wait(2.5);
    EXPECT_NEAR(Lost(near), 350 * (fallen + 1), 0.1);
    EXPECT_EQ(Count<ItemMeteor>(), 0);
  }
  EXPECT_EQ(Lost(far), 0);
}

TEST_F(Items, PoisonCreepsAlongConnectedRoadWithinReach) {
  TileGrid& tiles = *Map::Instance()->tilemap;
  // Turns a grass cell into road that does not join the rest. At 2.2 from the mushroom it is about
  // as near as the victim at 2, so only the missing connection can spare it. The far one stands
  // about 4.5 away.
  tiles.SetTile(tiles.CellAt(kGrass), "Path");
  const Object &along = ButtAt({5, 2}), &cutOff = ButtAt(kGrass), &far = ButtAt({3, 0});
  Use(kMushroom, kRoad);
  Wait(4);
  EXPECT_GT(Lost(along), 0);
  EXPECT_EQ(Lost(cutOff) + Lost(far), 0);
  Wait(10);
  EXPECT_EQ(Count<Burn>() + Count<ItemMushroom>(), 0);
}

TEST_F(Items, TunnelTurnsWalkersBackUntilItCloses) {
  for (int round = 0; round < 2; ++round) {
    const PathMovement& walker = Walker();
    Use(kTunnel, kRoad);
    // Walkers come from the right, so passing means that x falls below the tunnel's. The first ten
    // seconds must go by without that, and the next ten must bring it.
    const auto passed = [&] { return walker.Position().x < kRoad.x; };
    EXPECT_FALSE(WaitUntil(passed, 10));
    EXPECT_TRUE(WaitUntil(passed, 10));
    Wait(2);
    EXPECT_EQ(Count<ItemSpaceTunnel>(), 0);
  }
}

TEST_F(Items, BambooBarsTheRoadAlsoWhenItComesFromThePool) {
  const BambooBush* first = nullptr;
  for (int round = 0; round < 2; ++round) {
    const PathMovement& walker = Walker();
    Use(kBamboo, kRoad - Vec2(0, 0.5f));
    const BambooBush* wall = Scene::Root().RequireInChildren<ItemBamboo>()->Require<BambooBush>();
    // Remembers the first round's wall, so the second can prove that it got the same object back.
    // Direction, parts and blocking are then checked on a reused wall.
    if (!first) first = wall;
    EXPECT_TRUE(wall == first && wall->Owner().IsActive());
    EXPECT_EQ(wall->Direction(), kRight);
    Wait(9);
    EXPECT_EQ(Count<Bamboo>(), 3);
    EXPECT_GT(walker.Position().x, kRoad.x);
    // Felling a single part is enough: within five seconds all three and their item are gone, and
    // the walker gets by.
    wall->Owner().RequireInChildren<Object_TakeDamage>()->Execution();
    Wait(5);
    EXPECT_EQ(Count<Bamboo>() + Count<ItemBamboo>(), 0);
    EXPECT_LT(walker.Position().x, kRoad.x);
  }
}

TEST_F(Items, SunflowerKeepsItsCellAndEarnsWhileItsButtonReloads) {
  const int gold = GamePlay_Data::Instance()->Gold();
  const auto earned = [gold] { return GamePlay_Data::Instance()->Gold() - gold; };
  // Off the centre but within the same cell, which is why planting at kRoad is refused at the end
  // even though Plant refills the count.
  ASSERT_TRUE(Plant(kRoad + Vec2(0.45f, 0)));
  EXPECT_EQ(Seeds().CreateObject(), nullptr);
  Wait(5);
  EXPECT_EQ(earned(), 5);
  // This brings the time to 59 s, with the button still empty. Two seconds later it has its seed
  // again, so the reload ends between 59 and 61 s.
  Wait(54);
  EXPECT_EQ(earned(), 15);
  EXPECT_EQ(Seeds().Count(), 0);
  Wait(2);
  EXPECT_EQ(Seeds().Count(), 1);
  EXPECT_FALSE(Plant(kRoad));
}

TEST_F(Items, SeedTakesLongerOnLaterStagesAndMayBeDestroyed) {
  // No new battle is begun, so the first stage's road points still hold while the seeds take the
  // later stage's growing time.
  GameSetup::SetStageSelected(3);
  Plant(kRoad);
  EXPECT_FALSE(Plant(kRoad));
  Plant(kRoad + kLeft);
  Wait(20);
  EXPECT_EQ(Count<Sunflower>(), 0);
  // Two seeds were accepted, and the one dropped on a taken cell was not. Destroying one of the
  // two leaves a single flower to open.
  Scene::Root().RequireInChildren<SunFlowerClove>()->Require<Object_TakeDamage>()->Execution();
  Wait(5);
  EXPECT_EQ(Count<Sunflower>(), 1);
  EXPECT_EQ(Count<SunFlowerClove>(), 0);
}

TEST_F(Items, AFindCountsOnceAndFliesToItsButton) {
  ItemElement& button = Button(kMeteor);
  for (const bool tapped : {true, false}) {
    button.SetCount(0);
    ItemDrop& drop = PoolingManager::Take<ItemDrop>(*button.Database().itemDrop);
    drop.database = &button.Database();
    drop.Init();
    Wait(2.9);
    EXPECT_EQ(button.Count(), 0);
    // Runs twice when tapped and not at all otherwise. The double tap must still count one item,
    // and the untapped drop must fly off by itself within the next three seconds.
    for (int tap = 0; tapped && tap < 2; ++tap) drop.Pick();
    EXPECT_TRUE(WaitUntil([&] { return !drop.IsLive(); }, 3));
    EXPECT_EQ(button.Count(), 1);
    EXPECT_TRUE(button.IsLive() && Shows(button.Owner(), "Flash"));
  }
}

}  // namespace
}  // namespace tg
