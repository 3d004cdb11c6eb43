/*
 * Tests the loading, lookup and checking of the game's records. Small records are written under
 * the content folders and then asked for through ResourcesData, which reads them on demand and
 * turns them into typed objects. Ordinary lookups report a fault at once as an error, while Check
 * gathers the faults of all records into a list. A probe component stands in for the real parts of
 * enemy and tower templates.
 */
#include "foundation/data/resources_data.h"
#include "foundation/data/enemy_data.h"
#include "foundation/data/enemy_database.h"
#include "foundation/data/hero_database.h"
#include "foundation/data/map_database.h"
#include "foundation/data/tower_kinds.h"
#include "foundation/save/game_datas.h"
#include "platform/assets/assets.h"
#include "platform/scene/component_type.h"
#include "support/records_test.h"

namespace tg {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Plays two roles: on an enemy template it supplies the stats, on a tower template it receives the
// tower's record.
struct RecordProbe : Component, IHasStats, ITowerDatabaseUser {
  void Describe(Fields& fields) override { fields.Optional("data", data); }
  // The data field is optional and is not tested here, so Stats may be called only on a template
  // that gives it.
  const ObjectData& Stats() const override { return *data; }
  void SetDatabase(const TowerDatabase& value) override { database = &value; }

  std::shared_ptr<const EnemyData> data;
  // Borrowed from the records; the test compares it by address.
  const TowerDatabase* database = nullptr;
};

class ResourcesDataTest : public RecordsTest {
 protected:
  // Records name the component in their templates, so it has to be registered before the first of
  // them is read.
  ResourcesDataTest() { Register<RecordProbe>(); }

  const ResourcesData& records = ResourcesData::Instance();
};

// Runs on GameTest, not on the fixture above, so the game's own content is checked without the
// test records.
TEST_F(GameTest, TheShippedRecordsHaveNoFaults) {
  EXPECT_THAT(ResourcesData::Instance().Check(), testing::IsEmpty());
}

TEST_F(ResourcesDataTest, FindsRecordsAndListsThemInTheirOrder) {
  AddHeroes();
  AddEnemy("enemy10");
  AddEnemy("enemy9");
  // Added after enemy10 and later in the alphabet, enemy9 still comes first, so neither the order
  // of adding nor that of names decides.
  EXPECT_EQ(records.EnemyDatabases().front()->enemyID, EnemyID::enemy9);
  EXPECT_EQ(records.HeroDatabases().at(1)->heroID, HeroID::selene);
  // The stage comes first and the world second in this call, the reverse of the path.
  EXPECT_EQ(records.GetMapDatabase(12, 2).source, "maps/world2/12");
  EXPECT_EQ(records.StageCount(3), 0);
  // The id none is a valid question with a null answer, but an id whose record is missing is an
  // error.
  EXPECT_EQ(records.GetEnemyDatabase(EnemyID::none), nullptr);
  EXPECT_THAT(ErrorOf([&] { records.GetPetDatabase(PetID::rex); }), HasSubstr("PetID rex"));
}

TEST_F(ResourcesDataTest, AnEnemysNumbersAreOnItsTemplateAndPickTheirClass) {
  // With no extra stats the mapping ends in a comma, which YAML allows.
  const auto add = [](const std::string& id, const std::string& stats) {
    AddEnemy(id, "source: {RecordProbe: {data: {maxHp: 60, price: 8, life: 1, " + stats + "}}}");
  };
  add("enemy0", "");
  add("enemy1", "type: Boss2Data, timeLoadSkill: 5, timeFreeze: 3");
  add("enemy2", "type: PetData");
  const auto stats = [&](EnemyID id) -> auto& { return records.GetEnemyDatabase(id)->Data(); };
  EXPECT_EQ(stats(EnemyID::enemy0).As<EnemyData>().price, 8);
  EXPECT_EQ(stats(EnemyID::enemy1).As<Boss2Data>().timeFreeze, 3);
  // As checks the class: stats without a type are plain EnemyData and cannot be read as a boss's.
  EXPECT_THAT(ErrorOf([&] { stats(EnemyID::enemy0).As<BossData>(); }), HasSubstr("not a BossData"));
  // The wrong type is noticed when this enemy's stats are asked for; it did not disturb the two
  // enemies read before it.
  EXPECT_THAT(ErrorOf([&] { stats(EnemyID::enemy2); }), HasSubstr("not a kind of EnemyData"));
}

TEST_F(ResourcesDataTest, TheCheckNamesEveryFaultWithItsFile) {
  AddEnemy("enemy0");
  AddRecord("enemies/twin",
            "{enemyID: enemy0, enemyName: B, world: 1, source: blank, preview: blank}");
  AddTower("archer", std::string("datas: [], ") + kArcherSkills);
  AddHero("swordsman", "timeIntrinsic2: 2");
  AddRecord("stages/world1/01", "waves: [{enemy5: 3}]");
  AddRecord("stages/world1/first", "waves: [{enemy0: 3}]");
  AddRecord("quests/All",
            "{kind: completeAll, questType: daily, max: 1, gifts: [], questDatas: [Lost]}");
  OverrideContent("maps/world2/22", "{}");
  UseTexts("");
  // Each pair is the start of a fault's text and a part of what follows. A missing hero has no
  // file to blame, so its fault names the folder.
  const std::pair<const char*, const char*> expected[] = {
      {"data/enemies/twin.yaml:1", "already defined at content/data/enemies/enemy0.yaml"},
      {"data/enemies/enemy0.yaml", "has no stats"},
      {"data/enemies/enemy0.yaml", "no text 'describe_enemy_enemy0'"},
      {"data/towers/archer.yaml", "expected 3 entries, not 0"},
      {"data/heroes", "no record of HeroID dazude"},
      {"data/stages/world1/01.yaml", "no record of EnemyID enemy5"},
      {"data/stages/world1/first.yaml", "expected a name"},
      {"data/quests/All.yaml", "no quest 'Lost'"},
      {"maps/world1/02.yaml", "no spawn script"},
      {"maps/world2/22.yaml", "no map of stage 21"},
  };
  const std::vector<std::string> faults = records.Check();
  for (const auto& [file, fault] : expected) {
    // Contains allows further faults, since records this bare can have more wrong with them than
    // the test lists.
    EXPECT_THAT(faults,
                Contains(AllOf(StartsWith(std::string("content/") + file), HasSubstr(fault))));
  }
  // The same duplicate that Check merely lists makes the ordinary lookup fail.
  EXPECT_THAT(ErrorOf([&] { records.EnemyDatabases(); }), HasSubstr("already defined"));
}

TEST_F(ResourcesDataTest, ATowerHasRowsByLevelAndBranch) {
  AddTower("guard", R"(source: {RecordProbe: {}}, world: 2,
      countGuardExtent: 1, percentHpGuard: 2, percentReduceTimeAttack: 3, percentDamageGuard: 4,
      guardDatas: [{maxHp: 1}, {maxHp: 2}, {maxHp: 3}],
      guardDatasBranch1: [{maxHp: 4}, {maxHp: 5}, {maxHp: 6}],
      guardDatasBranch2: [{maxHp: 7}, {maxHp: 8}, {maxHp: 9}])");
  const auto& guard = records.GetTowerDatabase(TowerID::guard).As<GuardTowerDatabase>();
  EXPECT_EQ(guard.GetData(2, 0, 0)->price, 101);
  // The arguments are level, branch and step in the branch. Level 4 needs a branch of 1 or 2 and a
  // step up to 3; the two calls below break one rule each and get null.
  EXPECT_EQ(guard.GetData(4, 2, 3)->price, 302);
  EXPECT_EQ(guard.GetData(4, 0, 1), nullptr);
  EXPECT_EQ(guard.GetData(4, 1, 4), nullptr);
  // Second row of the first branch, whose health values are 4, 5 and 6.
  EXPECT_EQ(guard.GetGuardData(4, 1, 2)->maxHp, 5);
  // The template is handed the record itself, not a copy.
  EXPECT_EQ(guard.GetTowerTemplate().Get<RecordProbe>()->database, &guard);
  EXPECT_FALSE(guard.Unlocked());
  GameDatas::SetWorldCurrent(2);
  EXPECT_TRUE(guard.Unlocked());
}

TEST_F(ResourcesDataTest, RankSkillsHavePricesAndDescriptions) {
  using Price = TowerDatabase::SkillPrice;
  AddTower("archer", kArcherSkills);
  AddTower("turret", kTurretSkills);
  UseTexts(
      "describe_skill_1_tower_archer\t+{0}\ndescribe_skill_2_tower_archer\t{0}%\n"
      "describe_skill_1_tower_turret\tA robot {0}\n");
  const TowerDatabase& archer = records.GetTowerDatabase(TowerID::archer);
  const TowerDatabase& turret = records.GetTowerDatabase(TowerID::turret);
  archer.SetRank(2);
  EXPECT_TRUE(archer.IsSkillUnlocked(2));
  EXPECT_FALSE(archer.IsSkillUnlocked(3));
  EXPECT_EQ(archer.GetPriceUnlockSkill(1).stars, 0);
  std::vector<Price> prices;
  for (int skill = 1; skill <= 5; ++skill) prices.push_back(turret.GetPriceUnlockSkill(skill));
  // Skills 1 to 5 in turn. The last price equals a default one, with nothing set in it.
  EXPECT_THAT(prices,
              ElementsAre(Price{3, GameLevel::normal}, Price{3, GameLevel::hell},
                          Price{8, GameLevel::hell}, Price{5, GameLevel::nightmare}, Price{}));
  EXPECT_EQ(archer.GetDescribeSkill(1), "+<color=#7C1493>1</color>");
  EXPECT_EQ(archer.GetDescribeSkill(2), "<color=#7C1493>12.5</color>%");
  // This skill has no number to show, so the placeholder stays in the text as written.
  EXPECT_EQ(turret.GetDescribeSkill(1), "A robot {0}");
}

}  // namespace
}  // namespace tg
