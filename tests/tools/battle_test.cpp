// Whole battles, played by touch in the release build's playtest.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/process.h"

namespace tg {
namespace {

using nlohmann::json;

// Runs one battle to its end and returns its report. A bad exit status is noted as a failure with
// the output, but the function goes on, since it must return a value; output without a report then
// makes the parse throw, which fails the test too. The folder is declared before the process, so
// it outlasts it.
json Battle(const Process::Command& options) {
  Process::Command command{ReleaseProgram("playtest"), "battle"};
  command.insert(command.end(), options.begin(), options.end());
  const TempFolder folder;
  Process playtest(folder.Path(), command);
  EXPECT_EQ(playtest.Wait(), 0) << playtest.Output();
  // The report is the last line, and the only one that starts with a brace.
  const std::string output = playtest.Output();
  // Finds the last line that begins with a brace; the + 1 steps over the line break. If the report
  // is the sole line there is no break before it, and parsing starts at 0.
  const size_t line = output.rfind("\n{");
  return json::parse(output.substr(line == std::string::npos ? 0 : line + 1));
}

// The first battle names no player, so it also checks that the skilled one is the default. The
// idle player builds nothing, and loses every life.
TEST(BattleTest, OnStageThreeTheSkilledPlayerWinsAndTheIdleOneLoses) {
  const json skilled = Battle({"--stage", "3"});
  EXPECT_EQ(skilled["result"], "victory");
  EXPECT_GE(skilled["stars"], 2);

  const json idle = Battle({"--stage", "3", "--player", "idle"});
  EXPECT_EQ(idle["result"], "defeat");
  EXPECT_EQ(idle["lives"], 0);
  EXPECT_EQ(idle["towers"], 0);
}

// Whole reports are compared. A field that differs from run to run, such as the time taken, would
// break this test if it were added to the report.
TEST(BattleTest, OneSeedGivesTheSameBattleTwiceAndAnotherDoesNot) {
  const auto withSeed = [](const char* seed) { return Battle({"--stage", "3", "--seed", seed}); };
  const json first = withSeed("7");
  EXPECT_EQ(withSeed("7"), first);
  EXPECT_NE(withSeed("8"), first);
}

TEST(BattleTest, TheSkilledPlayerBeatsEachWorldsBossWithAllThatItsSideHas) {
  // The sets are compared for equality, so a battle must use all four kinds of its world and none
  // of the other's.
  const std::map<std::string, std::set<std::string>> kindsOfWorld{
      {"1", {"archer", "guard", "turret", "wizard"}}, {"2", {"frost", "lance", "storm", "wolf"}}};
  for (const auto& [world, kinds] : kindsOfWorld) {
    const json battle = Battle({"--world", world, "--stage", "20"});
    SCOPED_TRACE(battle.dump());
    EXPECT_EQ(battle["result"], "victory");
    EXPECT_EQ(battle["kinds"].get<std::set<std::string>>(), kinds);
    for (const char* deed : {"upgrades", "branches", "hero_moves", "rally_moves", "skills"})
      EXPECT_GT(battle[deed], 0) << deed;
    // The stage starts with 20 lives, and the losses noted for each wave must account for all that
    // are missing: with 17 left they add up to 3.
    int lost = 0;
    for (const auto& [wave, lives] : battle["lost"].items()) lost += lives.get<int>();
    EXPECT_EQ(lost, 20 - battle["lives"].get<int>());
    for (const auto& [standing, count] : battle["standing"].items()) {
      // A standing tower is listed as its kind, or as kind, dot and branch. "archer.2" is cut to
      // "archer"; a name without a dot stays whole, because substr takes npos as the rest.
      EXPECT_TRUE(kinds.contains(standing.substr(0, standing.find('.')))) << standing;
      EXPECT_GT(count, 0) << standing;
    }
  }
}

TEST(BattleTest, APlayerWhoLeavesKindsOutAndKeepsToOneBranchBuildsNothingElse) {
  // --without takes several kinds with commas between them, while --branch is given once for each
  // kind.
  const json battle = Battle({"--world", "1", "--stage", "20", "--without", "guard,turret",
                              "--branch", "archer=2", "--branch", "wizard=1"});
  SCOPED_TRACE(battle.dump());
  EXPECT_EQ(battle["kinds"].get<std::set<std::string>>(),
            (std::set<std::string>{"archer", "wizard"}));
  EXPECT_GT(battle["branches"], 0);
  // Towers that have not branched yet may stand too, so the plain names are allowed. "archer.1" or
  // "wizard.2" would fail.
  for (const auto& [standing, count] : battle["standing"].items())
    EXPECT_THAT(standing, testing::AnyOf("archer", "wizard", "archer.2", "wizard.1"));
  for (const auto& [branch, levels] : battle["branch_levels"].items())
    EXPECT_THAT(branch, testing::AnyOf("archer.2", "wizard.1"));
}

// The robot leaves no tower behind, so only the branch bought tells of it; its plot takes another.
TEST(BattleTest, APlayerWhoTakesTheTurretsFirstBranchSendsOutARobot) {
  const json battle = Battle({"--world", "1", "--stage", "18", "--branch", "turret=1"});
  SCOPED_TRACE(battle.dump());
  EXPECT_EQ(battle["result"], "victory");
  // value() gives 0 when the branch was never bought, so the test fails on the comparison and not
  // on a missing key.
  EXPECT_GE(battle["branch_levels"].value("turret.1", 0), 1);
  EXPECT_FALSE(battle["standing"].contains("turret.1"));
}

// A kind that the ordinary player seldom brings to its top.
TEST(BattleTest, APlayerWhoRushesAKindBringsOneOfItsTowersIntoItsBranch) {
  const json battle =
      Battle({"--world", "1", "--stage", "8", "--branch", "guard=2", "--rush", "guard"});
  SCOPED_TRACE(battle.dump());
  // The first check tells that the branch was bought, the second that such a tower still stands at
  // the end.
  EXPECT_GE(battle["branch_levels"].value("guard.2", 0), 1);
  EXPECT_GE(battle["standing"].value("guard.2", 0), 1);
  EXPECT_FALSE(battle["branch_levels"].contains("guard.1"));
}

TEST(BattleTest, AChoiceOfTowersThatNamesNoKindOrBranchIsRefused) {
  // In turn: two unknown kinds, a branch beyond the second, a kind with no branch given, and an
  // unknown kind with a valid branch number.
  const std::vector<std::pair<std::string, std::string>> choices{{"--without", "dragon"},
                                                                 {"--rush", "dragon"},
                                                                 {"--branch", "archer=3"},
                                                                 {"--branch", "archer"},
                                                                 {"--branch", "dragon=1"}};
  for (const auto& [option, value] : choices) {
    SCOPED_TRACE(value);
    const TempFolder folder;
    // Started directly, because Battle() expects status 0 and a report. Wait() gives nothing on a
    // timeout and 128 or more after a signal, so a hang or a crash does not pass for a refusal.
    Process playtest(folder.Path(), {ReleaseProgram("playtest"), "battle", option, value});
    EXPECT_EQ(playtest.Wait(), 1) << playtest.Output();
  }
}

}  // namespace
}  // namespace tg
