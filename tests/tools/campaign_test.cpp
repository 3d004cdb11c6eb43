// The whole campaign, played by touch in the release build's playtest.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/process.h"

namespace tg {
namespace {

TEST(CampaignTest, ANewPlayerBeatsBothBossesAndReplaysFewStages) {
  const TempFolder folder;
  Process playtest(folder.Path(), {ReleaseProgram("playtest"), "campaign", "--seed", "1"});
  ASSERT_EQ(playtest.Wait(std::chrono::minutes(4)), 0) << playtest.Output();
  const std::string output = playtest.Output();
  // The report starts at the last '{' of the output, which skips whatever was printed before it.
  // This holds only while the report has no object nested inside it.
  const auto report = nlohmann::json::parse(output.substr(output.rfind('{')));
  EXPECT_EQ(report["stages_won"], 40);
  // This leaves room for six battles beyond one for each of the 40 stages won.
  EXPECT_LE(report["battles"], 46) << report;
}

TEST(CampaignTest, ALostStageIsPlayedAgainFromTheMap) {
  const TempFolder folder;
  Process playtest(folder.Path(), {ReleaseProgram("playtest"), "campaign", "--seed", "2",
                                   "--idle-at", "1-5", "--last", "1-6"});
  ASSERT_EQ(playtest.Wait(std::chrono::minutes(2)), 0) << playtest.Output();
  const std::string output = playtest.Output();
  const auto report = nlohmann::json::parse(output.substr(output.rfind('{')));
  EXPECT_EQ(report["stages_won"], 6);
  // Six wins and the single defeat at 1-5 make seven battles, so a needless replay fails here too.
  EXPECT_EQ(report["battles"], 7);
  EXPECT_EQ(report["defeats"], nlohmann::json::array({"1-5"}));
}

}  // namespace
}  // namespace tg
