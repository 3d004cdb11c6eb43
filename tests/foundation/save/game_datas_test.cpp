/*
 * Drives the saved game state through GameDatas and GameSetup, then looks at the keys, the JSON
 * and the events that result. Writes go down through SavePrefs to the preferences store, which
 * some tests fill by hand to imitate damaged or older saves. The current world is itself saved and
 * decides which keys later calls use, so the order of calls within a test matters. Reading also
 * depends on the content loaded: heroes and equipment kinds that aren't defined are filtered out
 * or replaced by a default.
 */
#include <cstdlib>

#include "foundation/data/game_settings.h"
#include "foundation/data/quest_value.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/game_setup.h"
#include "foundation/save/save_prefs.h"
#include "foundation/save/save_prefs_key.h"
#include "foundation/save/save_prefs_key_recovery.h"
#include "platform/base/per_run.h"
#include "platform/base/temp_folder.h"
#include "platform/prefs/preferences.h"
#include "support/records_test.h"

namespace tg {
namespace {

using enum EventID;
using enum GameLevel;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr EquipmentType kHood{EquipmentID::hood, 1};

// Gives the tests some heroes and a single equipment kind, the hood. Content has to be added
// before the save is read, because a piece of an unknown kind is left out of the results.
class GameDatasTest : public RecordsTest {
 protected:
  GameDatasTest() {
    AddHeroes();
    AddEquipmentKind("hood");
  }

  // The store beneath SavePrefs. JSON and other strings lie in it under their plain names, so
  // tests can compare or plant the exact text.
  Preferences& store = PerRun<Preferences>();
};

TEST_F(GameDatasTest, EachNumberHasItsKeyAndItsEvent) {
  using G = GameDatas;
  // One write, the key it must land under, the number stored there and the events posted, in
  // order.
  struct Case {
    std::function<void()> write;
    const char* key;
    int value;
    std::vector<EventID> events;
  };
  // The rows share one save and run from top to bottom. World 1 adds nothing to a key, but after
  // SetWorldCurrent(2) the same star call writes to a key ending in World2. Flags are stored as 1,
  // and a hero as its number, so selene becomes 3.
  const Case cases[] = {
      {[] { G::SetStageCurrent(7); }, "StageCurrent", 7, {}},
      {[] { G::SetStageCurrent(3, 8); }, "StageCurrentWorld3", 8, {}},
      {[] { G::SetStarOfStage(3, hell, 2); }, "StarOfStage3Levelhell", 2, {}},
      {[] { G::SetStarsUsed(nightmare, 5); }, "StarsUsednightmare", 5, {StarsUsedChanged}},
      {[] { G::SetWorldCurrent(2); }, "WorldCurrent", 2, {}},
      {[] { G::SetStarOfStage(3, hell, 1); }, "StarOfStage3LevelhellWorld2", 1, {}},
      {[] { G::SetStarsUsed(hell, 4); }, "StarsUsedhellWorld2", 4, {StarsUsedChanged}},
      {[] { G::SetCountKillMapObject(3); }, "CountKillMapObject", 3, {}},
      {[] { G::SetUnlockedEnemy(EnemyID::enemy86, true); }, "UnlockedEnemyenemy86", 1, {}},
      {[] { G::SetQuantityItem(ItemID::item8, 6); }, "QuantityItemitem8", 6, {QuantityItemChanged}},
      {[] { G::SetRankTower(TowerID::wolf, 2); }, "RankTowerwolf", 2, {TowerRankChanged}},
      {[] { G::UnlockTower(TowerID::archer, 4, 2); }, "UnlockedTowerarcherLevel4Branch2", 1, {}},
      {[] { G::SetLevelHero(HeroID::selene, 9); }, "LevelHeroselene", 9, {LevelHeroChanged}},
      {[] { G::SetExpHero(HeroID::selene, 70); }, "ExpHeroselene", 70, {LevelHeroChanged}},
      {[] { G::UnlockHero(HeroID::selene); }, "UnlockedHeroselene", 1, {HeroUnlocked}},
      {[] { G::SetLevelSkillHero(HeroID::dazude, 3, 4); },
       "LevelHerodazudeSkill3",
       4,
       {LevelSkillHeroChanged}},
      {[] { G::SetLevelPet(PetID::rex, 5); }, "LevelPetrex", 5, {LevelPetChanged}},
      {[] { G::UnlockPet(PetID::rex); }, "UnlockedPetrex", 1, {PetUnlocked}},
      {[] { G::SetHeroEquipped(PetID::rex, HeroID::selene); },
       "HeroEquippedPetrex",
       3,
       {PetsUsedChanged}},
      {[] { G::SetDayTargetDailyGift(4); }, "DayTargetDailyGift", 4, {DailyGiftChanged}},
      {[] { G::SetCountVideoGemShop(2); }, "CountVideoGemShop", 2, {CountVideoGemShopChanged}},
      {[] { G::ClaimQuest(QuestType::daily, "A"); }, "ClaimedQuestdailyA", 1, {}},
      {[] { G::ClaimQuestByAds(QuestType::hero, "A"); }, "ClaimedQuestByAdsheroA", 1, {}},
      {[] { G::CollectedWorldReward(1, "A"); },
       "CollectedWolrdRewardWorld1NameA",
       1,
       {WorldRewardCollected}},
  };
  for (const auto& [write, key, value, events] : cases) {
    // EventsOf runs the write, so it has to come before the stored value is read.
    EXPECT_EQ(EventsOf(write), events) << key;
    EXPECT_EQ(SavePrefs::GetInt(key), value) << key;
  }
}

TEST_F(GameDatasTest, TheTeamDatesAndEquipmentAreStoredAsJson) {
  // The team starts as the swordsman, number 1, so adding selene, number 3, stores [1,3].
  EXPECT_THAT(EventsOf([] { GameDatas::AddHeroToListUsed(HeroID::selene); }),
              ElementsAre(HeroesUsedChanged));
  EXPECT_EQ(store.GetString("HeroesUsed"), "[1,3]");
  GameDatas::RemoveHeroFromListUsed(HeroID::swordsman);
  EXPECT_EQ(store.GetString("HeroesUsed"), "[3]");

  GameDatas::SetTimeQuest(QuestType::daily, "A", DateTime(2030, 3, 5));
  // A date without a kind is written with neither a Z nor an offset.
  EXPECT_EQ(store.GetString("TimeQuestdailyA"), R"("2030-03-05T00:00:00")");

  // SetEquipped saves by itself: the hero shows up in the stored text with no further call.
  GameDatas::AddEquipment(kHood, 2, 5).SetEquipped(HeroID::dazude);
  EXPECT_EQ(store.GetString("Equipment"),
            R"({"0":{"code":0,"equipmentType":{"equipmentID":1,"type":1},"equipped":true,)"
            R"("heroID":2,"level":2,"maxRank":true,"rank":5}})");
}

TEST_F(GameDatasTest, SpendingCrystalsAndEarningGemsCountForQuests) {
  EXPECT_THAT(EventsOf([] { GameDatas::SetCrystal(100); }), ElementsAre(CrystalChanged));
  // Going from 100 to 40 spends 60. Only a drop counts for this quest, so raising the amount to
  // 100 again leaves the count at 60.
  EXPECT_THAT(EventsOf([] { GameDatas::SetCrystal(40); }),
              ElementsAre(QuestChanged, CrystalChanged));
  GameDatas::SetCrystal(100);
  EXPECT_EQ(QuestValue::countUseCrystal.IntValue(), 60);

  // Written past SetGem, so that the starting 10 gems don't count as earned. The rise from 10 to
  // 25 then adds 15, and the later drop to 5 takes nothing away.
  SavePrefs::SetInt("Gem", 10);
  EXPECT_THAT(EventsOf([] { GameDatas::SetGem(25); }), ElementsAre(QuestChanged, GemChanged));
  GameDatas::SetGem(5);
  EXPECT_EQ(QuestValue::countEarnGemQuest.IntValue(), 15);
}

TEST_F(GameDatasTest, StarsAddUpByWorldAndDifficulty) {
  // Stage 21 lies beyond the stages that are summed, so its stars are ignored.
  for (const int stage : {1, 2, 3, 20, 21}) GameDatas::SetStarOfStage(stage, normal, 3);
  GameDatas::SetStarOfStage(1, hell, 2);
  GameDatas::SetStarsUsed(normal, 5);
  // Four counted stages with 3 stars make 12, less the 5 used. The 2 stars on hell don't mix in.
  EXPECT_EQ(GameDatas::GetStars(normal), 7);
  GameDatas::SetWorldCurrent(2);
  GameDatas::SetStarOfStage(1, normal, 1);
  // Used stars are kept per world as well, so the 5 spent in world 1 don't reduce this.
  EXPECT_EQ(GameDatas::GetStars(normal), 1);
  // 12 from world 1 and 1 from world 2. Used stars are not subtracted from the total.
  EXPECT_EQ(GameDatas::GetStarsTotalAllWorld(normal), 13);
}

TEST_F(GameDatasTest, TheOpenMapSwitchChangesOnlyWhatIsUnsaved) {
  EXPECT_EQ(GameDatas::GetStageCurrent(0), 100);
  EXPECT_EQ(GameDatas::GetStageCurrent(2), 1);
  // Saved before the switch is turned on, so this stage must keep its single star.
  GameDatas::SetStarOfStage(1, hell, 1);
  GameSettings::SetValue(true, false);
  EXPECT_EQ(GameDatas::GetStageCurrent(2), 20);
  // The 19 unsaved stages count as 3 stars each, which makes 57, plus the 1 that was saved.
  EXPECT_EQ(GameDatas::GetStarsTotal(hell), 58);
  // A level without a name gets no stars from the switch, and its key carries the bare number.
  EXPECT_EQ(GameDatas::GetStarOfStage(5, GameLevel{3}), 0);
  EXPECT_EQ(SavePrefsKey::GetKeyStarOfStage(1, 5, GameLevel{3}), "StarOfStage5Level3");
}

TEST_F(GameDatasTest, NewEquipmentTakesTheLowestFreeCodes) {
  // Codes start at 0, so these four pieces get 0 to 3.
  GameDatas::AddEquipments({{kHood}, {kHood}, {kHood}, {kHood}});
  // Removing 2 leaves a gap, while 77 belongs to no piece and is passed over.
  GameDatas::RemoveEquipments({2, 77});
  std::vector<Equipment> added;
  EXPECT_THAT(EventsOf([&] {
                // Two pieces added in one call post one event. The first fills the gap at 2 and
                // the second takes 4, the next code after 3.
                added = GameDatas::AddEquipments({{kHood}, {kHood}});
              }),
              ElementsAre(EquipmentsChanged));
  EXPECT_EQ(added[0].code, 2);
  EXPECT_EQ(added[1].code, 4);
  EXPECT_EQ(GameDatas::AddEquipment(kHood, 1, 1).code, 5);
}

TEST_F(GameDatasTest, BrokenJsonReadsAsMissing) {
  // A fraction beyond the range of an integer once made the conversion undefined.
  constexpr char kHugeLevel[] =
      R"({"0":{"equipmentType":{"equipmentID":1,"type":1},"code":0,"level":1e300,"rank":1,)"
      R"("heroID":0}})";
  // Covers text cut short, JSON of the wrong type, a piece without its equipment type and numbers
  // too large for an integer.
  for (const char* text : {"", "[1,", "null", "7", "\"soon\"", "[\"a\"]", "{\"0\":{\"code\":0}}",
                           "[1e300]", kHugeLevel}) {
    // Every text goes under all three keys, so each reader also meets JSON that was meant for
    // another. Each must fall back to its own default: the swordsman, no equipment, or the default
    // date.
    for (const char* key : {"HeroesUsed", "Equipment", "TimeTargetDailyGift"})
      store.SetString(key, text);
    EXPECT_THAT(GameDatas::HeroesUsed(), ElementsAre(HeroID::swordsman)) << text;
    EXPECT_THAT(GameDatas::Equipments(), IsEmpty()) << text;
    EXPECT_EQ(GameDatas::TimeTargetDailyGift(), DateTime()) << text;
  }
}

TEST_F(GameDatasTest, WhatTheContentCannotServeReadsAsWhatItCan) {
  // A world, skill level, tower rank or hero that the content lacks can still be passed to the
  // setters. The getters then give the nearest usable value or a default: world 4 reads as 1,
  // skill level 9 as 5, rank -2 as 0 and hero7 as none.
  GameDatas::SetWorldCurrent(4);
  EXPECT_EQ(GameDatas::WorldCurrent(), 1);
  GameDatas::SetLevelSkillHero(HeroID::selene, 1, 9);
  EXPECT_EQ(GameDatas::GetLevelSkillHero(HeroID::selene, 1), 5);
  GameDatas::SetRankTower(TowerID::archer, -2);
  EXPECT_EQ(GameDatas::GetRankTower(TowerID::archer), 0);
  GameDatas::SetHeroEquipped(PetID::rex, HeroID::hero7);
  EXPECT_EQ(GameDatas::GetHeroEquipped(PetID::rex), HeroID::none);
  // Heroes 7 and 999 are dropped and 3 stays. If nobody is left, as with [7], the team is the
  // swordsman again.
  store.SetString("HeroesUsed", "[7,3,999]");
  EXPECT_THAT(GameDatas::HeroesUsed(), ElementsAre(HeroID::selene));
  store.SetString("HeroesUsed", "[7]");
  EXPECT_THAT(GameDatas::HeroesUsed(), ElementsAre(HeroID::swordsman));
}

TEST_F(GameDatasTest, AnUnknownPieceIsHiddenButKept) {
  // No warbow kind is loaded yet, so this piece takes code 0 but is missing from the results.
  GameDatas::AddEquipment({EquipmentID::warbow, 1}, 7, 2);
  Equipment hood = GameDatas::AddEquipment(kHood, 99, 0);
  hood.SetEquipped(HeroID::hero8);
  // Level 99 reads as 30 and rank 0 as 1. The piece counts as unequipped because hero8 is not
  // among the heroes loaded.
  EXPECT_THAT(GameDatas::GetEquipments(HeroID::none), ElementsAre(Equipment{kHood, 1, 30, 1}));

  // Once its kind exists the warbow appears with its level of 7, so saving the hood in between did
  // not drop it.
  AddEquipmentKind("warbow");
  EXPECT_EQ(GameDatas::Equipments().at(0).level, 7);
}

TEST_F(GameDatasTest, TheNextProcessReadsWhatOneWrote) {
  const TempFolder folder;
  // Runs in a child process, which shares nothing with this one but the folder.
  const auto play = [&] {
    store.Open(folder.Path());
    GameDatas::SetGem(250);
    GameDatas::SetStarOfStage(2, hell, 3);
    GameDatas::AddHeroToListUsed(HeroID::dazude);
    GameDatas::AddEquipment(kHood, 4, 2);
    GameDatas::SetTimeTargetTimeReward(DateTime(2030, 3, 4, 9, 30));
    GameDatas::SetPlayerName("Wren");
    // The frame has to finish before the exit, because _Exit runs no destructors or exit handlers
    // that could still write the data.
    Step();
    std::_Exit(0);
  };
  EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");

  // The child's changes are not in this process's memory, so what follows can only come from the
  // files.
  EXPECT_EQ(GameDatas::PlayerName(), "<Unknown>");
  store.Open(folder.Path());
  EXPECT_EQ(GameDatas::Gem(), 250);
  EXPECT_EQ(GameDatas::GetStarOfStage(2, hell), 3);
  EXPECT_THAT(GameDatas::HeroesUsed(), ElementsAre(HeroID::swordsman, HeroID::dazude));
  EXPECT_THAT(GameDatas::GetEquipments(HeroID::none), ElementsAre(Equipment{kHood, 0, 4, 2}));
  EXPECT_EQ(GameDatas::TimeTargetTimeReward(), DateTime(2030, 3, 4, 9, 30));
  EXPECT_EQ(GameDatas::PlayerName(), "Wren");
}

TEST_F(GameDatasTest, AnOlderPlainStoreIsReadAndItsStarsCarriedOver) {
  // Set on the store directly, as plain numbers under plain keys, which SavePrefs must still be
  // able to read.
  store.SetInt("Crystal", 80);
  store.SetInt("StageOfStage1Levelnormal", 2);
  // Stage 1 has a value under both spellings. The 3 already under the current key wins over the 2.
  store.SetInt("StarOfStage1Levelnormal", 3);
  store.SetInt("StageOfStage2LevelnormalWorld2", 3);
  store.SetInt("StageOfStage3Levelhell", 3);
  SavePrefsKeyRecovery::Init();
  EXPECT_EQ(GameDatas::Crystal(), 80);
  EXPECT_EQ(GameDatas::GetStarOfStage(1, 1, normal), 3);
  EXPECT_EQ(GameDatas::GetStarOfStage(2, 2, normal), 3);
  // This hell entry is not carried over, so the stage still has no stars.
  EXPECT_EQ(GameDatas::GetStarOfStage(1, 3, hell), 0);
}

TEST_F(GameDatasTest, TheSetUpGoesByWorldAndStage) {
  using enum TowerID;
  AddTower("archer", kArcherSkills);
  // frost and storm belong to world 2, so the rows for world 1 must not list them, nor the last
  // row the towers of world 1.
  AddTower("frost", std::string("world: 2, ") + kWizardSkills);
  AddTower("storm", std::string("world: 2, percentMultiAttack: 5, ") + kTurretSkills);
  const std::tuple<int, int, int, std::vector<TowerID>> cases[] = {
      {1, 1, 1700, {wizard, archer}},
      {1, 2, 1200, {wizard, archer, guard}},
      {1, 3, 900, {archer, guard, wizard, turret}},
      {1, 5, 700, {archer, guard, wizard, turret}},
      {2, 1, 700, {frost, storm}}};
  for (const auto& [world, stage, gold, towers] : cases) {
    // Both calls are needed before reading, since gold and towers depend on the world together
    // with the stage.
    GameDatas::SetWorldCurrent(world);
    GameSetup::SetStageSelected(stage);
    EXPECT_EQ(GameSetup::Gold(), gold);
    EXPECT_EQ(GameSetup::TowersUsed(), towers);
    EXPECT_THAT(GameSetup::HeroesUsed(), ElementsAre(HeroID::swordsman));
  }
  // World 2 is still current from the last row. This stage adds dazude to a saved team that holds
  // just the swordsman.
  GameSetup::SetStageSelected(4);
  EXPECT_THAT(GameSetup::HeroesUsed(), ElementsAre(HeroID::swordsman, HeroID::dazude));
  // A saved team of two is used as it is, with nobody added.
  GameDatas::SetHeroesUsed({HeroID::dazude, HeroID::selene});
  EXPECT_THAT(GameSetup::HeroesUsed(), ElementsAre(HeroID::dazude, HeroID::selene));

  EXPECT_THAT(EventsOf([] { GameSetup::SetGameLevel(normal); }), ElementsAre(GameLevelChanged));
  // Losing none gives 3 stars, 1 to 10 gives 2, and 11 already drops to 1.
  for (const auto& [lost, stars] : {std::pair(0, 3), {1, 2}, {10, 2}, {11, 1}})
    EXPECT_EQ(GameSetup::GetStarsForVictory(lost), stars);
}

}  // namespace
}  // namespace tg
