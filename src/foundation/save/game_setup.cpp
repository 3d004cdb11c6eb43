/*
 * Keeps the stage and level chosen for the next battle in one per-run record and works out the
 * battle's rules from it. Team, towers, gold and experience are computed afresh on each call, so
 * choosing another stage changes the later answers at once. The setters store what they are given
 * without checking it.
 */
#include "foundation/save/game_setup.h"

#include <algorithm>
#include <array>

#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/save/game_datas.h"
#include "platform/base/per_run.h"

namespace tg {
namespace {

constexpr int kGuestStage = 4;
constexpr HeroID kGuest = HeroID::dazude;
constexpr std::array kGoldOfFirstStages{1700, 1200, 900};
constexpr int kUsualGold = 700;
constexpr int kBaseExp = 1000, kExpPerStage = 400;
constexpr int kLivesLostForTwoStars = 10;

struct NextBattle {
  int stageSelected = 2;
  GameLevel gLevel = GameLevel::normal;
};

}  // namespace

int GameSetup::StageSelected() { return PerRun<NextBattle>().stageSelected; }
void GameSetup::SetStageSelected(int stage) { PerRun<NextBattle>().stageSelected = stage; }
GameLevel GameSetup::GetGameLevel() { return PerRun<NextBattle>().gLevel; }

void GameSetup::SetGameLevel(GameLevel gameLevel) {
  PerRun<NextBattle>().gLevel = gameLevel;
  EventDispatcher::PostEvent(EventID::GameLevelChanged, gameLevel);
}

std::vector<HeroID> GameSetup::HeroesUsed() {
  std::vector<HeroID> team = GameDatas::HeroesUsed();
  // The count keeps the guest from joining twice when the player's own team already has it.
  if (StageSelected() == kGuestStage && std::ranges::count(team, kGuest) == 0)
    team.push_back(kGuest);
  // This comes after the guest is added, so that a guest without a record is dropped too.
  std::erase_if(team, [](HeroID id) { return !ResourcesData::Instance().HasHero(id); });
  return team;
}

std::vector<TowerID> GameSetup::TowersUsed() {
  using enum TowerID;
  const int world = GameDatas::WorldCurrent();
  if (world == 1) {
    if (StageSelected() == 1) return {wizard, archer};
    if (StageSelected() == 2) return {wizard, archer, guard};
    return {archer, guard, wizard, turret};
  }
  std::vector<TowerID> towers;
  for (const TowerDatabase* tower : ResourcesData::Instance().TowerDatabases()) {
    if (tower->world == world) towers.push_back(tower->towerID);
  }
  return towers;
}

int GameSetup::Gold() {
  const int stage = StageSelected();
  // The range check guards the index below. In world 1, stage 3 reads entry 2 and gets 900, while
  // stage 4 gets the usual 700.
  const bool early =
      GameDatas::WorldCurrent() == 1 && stage >= 1 && stage <= std::ssize(kGoldOfFirstStages);
  return early ? kGoldOfFirstStages[stage - 1] : kUsualGold;
}

// Stage 3 gives 1000 + 400 * 3 = 2200.
int GameSetup::ExpForVictory() { return kBaseExp + kExpPerStage * StageSelected(); }

int GameSetup::GetLostAliveForStageMission(int mission) {
  if (mission == 1) return 0;
  return mission == 2 ? kLivesLostForTwoStars : kLives;
}

// No life lost gives 3 stars, 1 to 10 give 2, and 11 or more give 1.
int GameSetup::GetStarsForVictory(int livesLost) {
  if (livesLost <= GetLostAliveForStageMission(1)) return 3;
  return livesLost <= GetLostAliveForStageMission(2) ? 2 : 1;
}

}  // namespace tg
