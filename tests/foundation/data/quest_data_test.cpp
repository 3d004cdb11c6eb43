/*
 * Tests how quests measure progress, are claimed and start over, and how gifts are worked out,
 * credited and collected. The quest fixture writes one record of each kind it needs; the tests
 * then change the saved game and read the quest's answer. CheckQuest is the step that compares a
 * daily quest with the clock, so the tests call it after moving time or deadlines. The reward
 * tests need no quest and run on the plain records fixture.
 */
#include "foundation/data/quest_kinds.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/victory_rewarded.h"
#include "foundation/data/world_reward_data.h"
#include "foundation/save/game_datas.h"
#include "foundation/time/time_online.h"
#include "support/records_test.h"

namespace tg {
namespace {

class QuestTest : public RecordsTest {
 protected:
  QuestTest() {
    AddHeroes();
    AddTower("archer", kArcherSkills);
    AddRecord("quests/all", R"(
- {name: Login, kind: login, questType: daily, max: 1, gifts: []}
- {name: Kill, kind: killEnemies, questType: daily, max: 50, gifts: []}
- {name: Win, kind: winStage, questType: battle, max: 1, gifts: []}
- {name: All, kind: completeAll, questType: daily, max: 3, gifts: [], questDatas: [Login, Kill, Win]}
- {name: QuestData6, kind: threeStarStage, questType: battle, world: 2, gameLevel: hell, max: 3, gifts: []}
- {name: Heroes, kind: ownHero, questType: hero, level: 5, max: 2, gifts: []}
- {name: Towers, kind: ownTower, questType: tower, world: 2, level: 2, max: 1, gifts: []}
)");
  }

  // The search result is used unchecked, so the name must be one of those in the fixture. The
  // first star reads the iterator, the second the pointer it yields.
  static const QuestData& Quest(std::string_view name) {
    return **std::ranges::find(ResourcesData::Instance().QuestDatas(), name, &QuestData::name);
  }
};

TEST_F(QuestTest, AWorldsQuestsComeBeforeThoseOfEveryWorld) {
  const ResourcesData& records = ResourcesData::Instance();
  // The one tower quest belongs to world 2, which is not yet the current world.
  EXPECT_THAT(records.GetQuestDatas(QuestType::tower), testing::IsEmpty());
  GameDatas::SetWorldCurrent(2);
  // Win stands earlier in the records, but the quest bound to the current world goes first.
  EXPECT_THAT(records.GetQuestDatas(QuestType::battle),
              testing::ElementsAre(&Quest("QuestData6"), &Quest("Win")));
  // A quest bound to no world has -1 in its name, whichever world is current.
  EXPECT_EQ(Quest("Win").Name(), "Win_World-1");
}

TEST_F(QuestTest, ADailyQuestIsClaimedTwiceAndStartsOverTheNextDay) {
  const QuestData& kill = Quest("Kill");
  kill.CheckQuest();
  EXPECT_EQ(kill.TimeQuest(), DateTime(2030, 3, 5));
  EXPECT_FALSE(kill.CanClaim());
  QuestValue::Raise(QuestValue::countKillEnemies, 75);
  kill.CheckQuest();
  // 75 kills out of 50 would be 1.5, so progress is capped at 1.
  EXPECT_EQ(kill.Progress(), 1);
  EXPECT_TRUE(kill.CanClaim());
  kill.SetClaimed(true);
  EXPECT_FALSE(kill.CanClaim());
  // The second claim, by ads, opens only after the first. With both used the quest is no longer
  // active.
  EXPECT_TRUE(kill.CanClaimByAds());
  kill.SetClaimedByAds(true);
  EXPECT_FALSE(kill.Activate());

  // Brings the deadline one second ahead so that the wait passes it, instead of waiting for
  // midnight.
  kill.SetTimeQuest(TimeOnline::Value().AddSeconds(1));
  Wait(2);
  Quest("Win").SetClaimed(true);
  // A battle quest has no daily restart and must keep its claim through the same check.
  Quest("Win").CheckQuest();
  kill.CheckQuest();
  EXPECT_TRUE(Quest("Win").Claimed());
  // The restart clears both claims and the count, so none of the 75 kills carry over.
  EXPECT_FALSE(kill.Claimed() || kill.ClaimedByAds());
  EXPECT_EQ(kill.Current(), 0);
}

TEST_F(QuestTest, ADailyQuestClaimedUnderAClockPutForwardStartsOverAtTheNextMidnight) {
  const QuestData& login = Quest("Login");
  login.SetTimeQuest(TimeOnline::Value().AddDays(300));
  login.SetClaimed(true);
  // The deadline lies 300 days ahead, further than a daily quest can need. The check pulls it back
  // to the next midnight but keeps the claim, so the quest cannot be claimed again today.
  login.CheckQuest();
  EXPECT_TRUE(login.Claimed());
  EXPECT_EQ(login.TimeQuest(), DateTime(2030, 3, 5));
}

TEST_F(QuestTest, EachKindReadsItsOwnProgress) {
  EXPECT_TRUE(Quest("Login").CanClaim());
  Quest("Login").SetClaimed(true);
  Quest("Win").SetClaimed(true);
  // Two of the three quests it names are claimed.
  EXPECT_EQ(Quest("All").Current(), 2);

  GameDatas::SetLevelHero(HeroID::swordsman, 5);
  GameDatas::SetLevelHero(HeroID::dazude, 9);
  GameDatas::UnlockHero(HeroID::selene);
  // Two heroes are at level 5 or above, yet one counts, so the level alone is not enough.
  EXPECT_EQ(Quest("Heroes").Current(), 1);
  EXPECT_EQ(Quest("Towers").Current(), 0);
  // For a tower quest, the record's level is compared with the tower's rank.
  GameDatas::SetRankTower(TowerID::archer, 2);
  EXPECT_EQ(Quest("Towers").Current(), 1);

  GameDatas::SetWorldCurrent(2);
  // The call takes a stage and a difficulty but no world, so the current world has to be set
  // first.
  GameDatas::SetStarOfStage(2, GameLevel::hell, 2);
  EXPECT_EQ(Quest("QuestData6").Current(), 2);
  UseTexts("describe_quest_3starStage\t{0} on {1}\nhell\tHell\n");
  EXPECT_EQ(Quest("QuestData6").Description(), "<color=#C04200>2</color> on Hell");
}

using RewardTest = RecordsTest;

TEST_F(RewardTest, VictoryGiftsGrowWithStageAndDifficulty) {
  const std::tuple<int, int, GameLevel, int, int> cases[] = {{1, 1, GameLevel::normal, 2, 60},
                                                             {1, 36, GameLevel::nightmare, 1, 240},
                                                             {2, 3, GameLevel::hell, 1, 154},
                                                             {1, 2, GameLevel::hell, 1, 38}};
  for (const auto& [world, stage, gameLevel, base, count] : cases) {
    // GetGifts is not told the world and takes it from the saved game. On hell, world 2 stage 3
    // gives 154 where world 1 stage 2 gives 38.
    GameDatas::SetWorldCurrent(world);
    const VictoryRewarded table{.gifts = {{GiftID::crystal, base}}};
    EXPECT_EQ(table.GetGifts(stage, 1, gameLevel).at(0).count, count);
  }
}

TEST_F(RewardTest, GiftsAreCredited) {
  // Run twice to show that amounts add up, 2 * 5 crystals and 2 * 7 gems, and that a hero already
  // owned can be given again without harm.
  for (int i = 0; i < 2; ++i) {
    Gift{GiftID::crystal, 5}.Use();
    Gift{GiftID::gem, 7}.Use();
    EXPECT_THAT(EventsOf([] { Gift{GiftID::hero_selene}.Use(); }),
                testing::ElementsAre(EventID::HeroUnlocked));
  }
  EXPECT_EQ(GameDatas::Crystal(), 10);
  EXPECT_EQ(GameDatas::Gem(), 14);
  EXPECT_TRUE(GameDatas::IsUnlockedHero(HeroID::selene));
}

TEST_F(RewardTest, AWorldRewardNeedsAllItsStars) {
  AddRecord("world_rewards/world1", R"(
- {number: 10, world: 1, gifts: []}
- {number: 2, world: 1, gifts: [], stars: [{gameLevel: normal, stars: 3}, {gameLevel: hell, stars: 1}]}
)");
  // Number 10 is written first, but the list is sorted by number, and as numbers rather than text,
  // so 2 comes to the front.
  const WorldRewardData& reward = *ResourcesData::Instance().GetWorldRewardDatas(1).front();
  GameDatas::SetStarOfStage(1, GameLevel::normal, 3);
  // Three stars on normal fill one of the two demands; the single star on hell is still needed.
  EXPECT_FALSE(reward.Claimable());
  GameDatas::SetStarOfStage(1, GameLevel::hell, 1);
  EXPECT_TRUE(reward.Claimable());
  reward.Collect();
  EXPECT_TRUE(GameDatas::IsCollectedWorldReward(1, "World Reward 2"));
}

}  // namespace
}  // namespace tg
