/*
 * Tests how a stage's spawn script becomes a list of single spawns, each with a road, a lane and a
 * time, and how the editing commands tidy a script. The fixture writes the script as a record and
 * reads it back; a helper then picks one field out of every spawn in a wave. Waves are counted
 * from 1 in these calls, though the list in the script starts at 0.
 */
#include <set>

#include "foundation/data/resources_data.h"
#include "foundation/data/spawn_enemy_data.h"
#include "support/records_test.h"

namespace tg {
namespace {

using testing::ElementsAre;

class SpawnScriptTest : public RecordsTest {
 protected:
  // Returns a copy, so a test can edit the script without touching the loaded record. A second
  // call in the same test replaces the record.
  static SpawnEnemyData Script(const std::string& yaml) {
    AddEnemy("enemy0");
    AddEnemy("enemy2", "randomPosition: true");
    AddRecord("stages/world2/07", yaml);
    return ResourcesData::Instance().GetSpawnEnemyData(2, 7);
  }

  template <class T>
  static std::vector<T> Each(T SpawnEnemyData::Spawn::*field, const SpawnEnemyData& script,
                             int wave) {
    std::vector<T> values;
    // Gives road 0 three lanes, road 1 two and road 2 one, whatever the path type.
    const auto lanes = [](PathType) { return std::vector{3, 2, 1}; };
    for (const auto& spawn : script.GetSpawns(wave, lanes)) values.push_back(spawn.*field);
    return values;
  }

  static constexpr auto kLane = &SpawnEnemyData::Spawn::lane;
  static constexpr auto kRoad = &SpawnEnemyData::Spawn::pathIndex;
  static constexpr auto kTime = &SpawnEnemyData::Spawn::time;
};

TEST_F(SpawnScriptTest, GroupsSetOutInRows) {
  const SpawnEnemyData script = Script(R"(
priorityEnemy: enemy0
waves:
  - [{enemy0: 5, every: 2, after: 9, road: 0}, {enemy0: 4, every: 1, after: 5, road: 1}]
  - {enemy0: 3, every: 2, road: 2}
  - {enemy0: 3, every: 2, road: 2}
  - {enemy2: 2, every: 2, road: 1}
  - {enemy2: 2, road: 3}
)");
  // Five enemies on three lanes make a row of three and a row of two, which takes lanes 1 and 2.
  // The four on two lanes make two full rows.
  EXPECT_THAT(Each(kLane, script, 1), ElementsAre(0, 1, 2, 1, 2, 0, 1, 0, 1));
  // Each time is the wait since the spawn before. A row's first enemy waits and the rest follow at
  // 0. The second group opens with after + every, 5 + 1 = 6, but the first group's after of 9 is
  // not used.
  EXPECT_THAT(Each(kTime, script, 1), ElementsAre(2, 0, 0, 2, 0, 6, 0, 1, 0));
  EXPECT_THAT(Each(kTime, script, 2), ElementsAre(2, 2, 2));
  // Written just like wave 2, but here the priority enemy comes in double number at half the
  // interval: six at 1 s instead of three at 2 s.
  EXPECT_THAT(Each(kTime, script, 3), ElementsAre(1, 1, 1, 1, 1, 1));
  EXPECT_THAT(Each(kTime, script, 4),
              ElementsAre(2, testing::AllOf(testing::Gt(0), testing::Le(0.5))));
  // Road 3 is past the three roads on offer. The error comes when this wave is asked for, after
  // the others have worked.
  EXPECT_THAT(ErrorOf([&] { Each(kTime, script, 5); }), testing::HasSubstr("07.yaml"));
}

TEST_F(SpawnScriptTest, MoreRoadsOpenAsTheBattleGoesOn) {
  SpawnEnemyData script = Script("waves: [{enemy0: 1}]");
  script.waves.resize(10, script.waves[0]);
  for (const auto& [wave, open] : {std::pair(2, 1), {3, 2}, {5, 2}, {6, 3}, {10, 3}}) {
    std::set<int> roads;
    // The group names no road, so one is drawn each time. With three equally likely roads, 50
    // draws miss one about 5 times in a thousand million.
    for (int i = 0; i < 50; ++i) roads.insert(Each(kRoad, script, wave)[0]);
    EXPECT_EQ(std::ssize(roads), open) << wave;
    // Roads open from 0 upward, so the highest one drawn is one less than their number.
    EXPECT_EQ(*roads.rbegin(), open - 1) << wave;
  }
}

TEST_F(SpawnScriptTest, TheEditingCommands) {
  SpawnEnemyData script =
      Script("waves: [[{enemy6: 2}, {enemy1: 0}, {enemy6: 2}, {enemy0: 1}, {enemy6: 1}]]");
  script.EditData();
  // The empty group is dropped, which brings two enemy6 groups together, and they become one. The
  // last enemy6 group stays apart because enemy0 stands between: five groups become three.
  EXPECT_EQ(script.waves[0].groups.size(), 3u);
  // Empties the log of whatever came before, so the next check sees only the enemy list.
  TakeLog();
  script.LogEnemies();
  // Each enemy is named once and in the order of ids, although enemy6 comes first in the wave.
  EXPECT_THAT(TakeLog(), ElementsAre("enemy0", "enemy6"));
  script.GeneratePriorityEnemy();
  EXPECT_EQ(script.priorityEnemy, EnemyID::enemy6);

  script = Script("{priorityEnemy: enemy0, waves: [{enemy0: 2}]}");
  script.GeneratePriorityEnemy();
  // The command overwrites the enemy0 written in the script, even when it finds none to put there.
  EXPECT_EQ(script.priorityEnemy, EnemyID::none);
}

}  // namespace
}  // namespace tg
