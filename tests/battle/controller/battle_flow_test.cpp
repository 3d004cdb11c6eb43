/*
 * Plays whole battles on simulated time, from the first wave to the victory or defeat board, and
 * checks what is announced, awarded and saved. The battle's state sits in singletons that the
 * tests change directly, so gold, gems and experience are compared with values read beforehand. A
 * test that needs several battles calls BeginBattle before each.
 */
#include "battle/combat/object_take_damage.h"
#include "battle/controller/game_play_controller.h"
#include "battle/controller/game_play_data.h"
#include "battle/waves/direct_manager.h"
#include "combatants/enemies/enemy_data.h"
#include "foundation/data/hero_database.h"
#include "foundation/save/game_datas.h"
#include "platform/ui/rect.h"
#include "screens/boards/end_boards.h"
#include "support/sound_log.h"
#include "support/tower_test.h"

namespace tg {
namespace {

using testing::Contains;

class BattleFlowTest : public TowerTest {
 protected:
  static GamePlay_SpawnEnemies& Waves() { return *GamePlay_SpawnEnemies::Instance(); }
  static bool BoardShows(std::string_view name) { return Shows(Scene::Root(), name); }

  /// Calls each wave at once and fells its enemies as they come.
  static void WinWith(int lives) {
    GamePlay_Data::Instance()->SetHealth(lives);
    // The condition does the work: on each poll it calls a wave, fells whoever is there and then
    // looks for the board. As enemies die on arrival, the lives set above are still there at the
    // end to be judged.
    ASSERT_TRUE(WaitUntil(
        [] {
          Waves().CallNextWave();
          for (Enemy_Data* enemy : Scene::Root().AllInChildren<Enemy_Data>()) {
            // The search may also return enemies that are inactive or already dying, and those
            // must not be felled again.
            if (enemy->Owner().IsActiveInScene() && enemy->IsLife())
              enemy->Require<Object_TakeDamage>()->Execution();
          }
          return BoardShows("BoardVictory");
        },
        600));
  }
};

TEST_F(BattleFlowTest, AWaveComesByItselfAndTheNextIsAnnouncedOnlyOnceItIsGone) {
  // At 21 s the wave is still only announced, and by 23 s it is walking. A change to the opening
  // delay has to keep within these two seconds.
  Wait(21);
  EXPECT_TRUE(DirectManager::IsAction());
  EXPECT_EQ(Waves().EnemiesCount(), 0);
  Wait(2);
  EXPECT_FALSE(DirectManager::IsAction());
  EXPECT_GT(Waves().EnemiesCount(), 0);

  ASSERT_TRUE(WaitUntil(DirectManager::IsAction, 200));
  EXPECT_EQ(Waves().EnemiesCount(), 0);
  EXPECT_EQ(Waves().EnemiesInWave(), Waves().MaxEnemiesInWave());
  // No tower is built here, so the wave gets through and costs lives.
  EXPECT_LT(GamePlay_Data::Instance()->Health(), GamePlay_Data::MaxHealth());
}

TEST_F(BattleFlowTest, LivesDecideTheStarsAndAWorseVictoryTakesNoneAway) {
  const int stage = GameSetup::StageSelected();
  // The order matters: 19 lives come after 20, so the three stars already saved must survive a
  // lower result. The current stage also stays at `stage + 1` through the repeated wins, while
  // gems grow each time.
  for (const auto& [lives, stars] : {std::pair(9, 1), {10, 2}, {20, 3}, {19, 3}}) {
    BeginBattle();
    const int gems = GameDatas::Gem();
    WinWith(lives);
    EXPECT_EQ(GameDatas::GetStarOfStage(stage, GameLevel::normal), stars) << lives;
    EXPECT_EQ(GameDatas::StageCurrent(), stage + 1);
    EXPECT_GT(GameDatas::Gem(), gems);
  }
}

TEST_F(BattleFlowTest, ADefeatIsFinalAndPaysItsExperienceOnce) {
  SoundLog sounds;
  GamePlay_Data& data = *GamePlay_Data::Instance();
  const int gold = data.Gold();
  // Below zero on purpose: the health must read 0 afterwards. The gold and the victory that follow
  // arrive after the defeat and must change nothing.
  data.SetHealth(-3);
  data.AddGold(50);
  GamePlay_Controller::Instance()->EndGame(true, false);
  Wait(4);
  EXPECT_EQ(data.Health(), 0);
  EXPECT_EQ(data.Gold(), gold);
  EXPECT_TRUE(BoardShows("BoardDefeat"));
  EXPECT_THAT(sounds.Take(), Contains("defeat"));
  Wait(400);
  EXPECT_THAT(sounds.Take(), testing::Not(Contains(testing::StartsWith("sound_track"))))
      << "over the board";
  EXPECT_EQ(GameDatas::GetStarOfStage(GameSetup::StageSelected(), GameLevel::normal), 0);

  const HeroDatabase& hero = ResourcesData::Instance().GetHeroDatabase(HeroID::swordsman);
  BoardDefeat& board = *Scene::Root().RequireInChildren<BoardDefeat>();
  board.PlayAgain();
  // Read after PlayAgain, which has paid by then, so that Quit on the same board shows whether it
  // would pay a second time.
  const int experience = hero.Exp().current;
  EXPECT_GT(experience, 0);
  board.Quit();
  EXPECT_EQ(hero.Exp().current, experience);
}

TEST_F(BattleFlowTest, TheExperienceBoardIsOnlyAsWideAsItsHeroesNeed) {
  BoardHeroExp& board = *Scene::Root().RequireInChildren<BoardHeroExp>();
  const Rect& panel = *board.Owner().Find("Panel")->Get<Rect>();
  const Rect& row = *board.Owner().Find("Heroes")->Get<Rect>();
  std::vector<HeroExpGain> gains;
  for (const HeroID id : {HeroID::swordsman, HeroID::dazude, HeroID::selene, HeroID::grimstone})
    gains.push_back({&ResourcesData::Instance().GetHeroDatabase(id), 1, 0});

  // Wide enough for the ribbon with one or two, and never wider than a board may be.
  for (const auto& [heroes, least, most] : {std::tuple(1, 1000.f, 1000.f),
                                            {2, 1000.f, 1000.f},
                                            {3, 1001.f, 1499.f},
                                            {4, 1400.f, 1500.f},
                                            {1, 1000.f, 1000.f}}) {
    board.Setup({gains.begin(), gains.begin() + heroes}, [] {});
    EXPECT_GE(panel.size.x, least) << heroes;
    EXPECT_LE(panel.size.x, most) << heroes;
    // Leaves 60 free on both sides: in a panel 1000 wide the row may take 880 at most.
    EXPECT_LE(row.size.x, panel.size.x - 2 * 60) << heroes << " heroes touch the board's edge";
  }
}

}  // namespace
}  // namespace tg
