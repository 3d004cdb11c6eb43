/*
 * Plays the campaign through its menus by finding objects by path and tapping them. Play goes
 * through worlds and stages in order; WinStage spends what has been earned, opens the battle and
 * tries again after a defeat; Fight plays it and brings the game back to the map. Steps wait for
 * the screen they need before acting, and Fail ends the run when something expected does not
 * appear. The game's own data is read to decide what to buy and to confirm that a tap had its
 * effect.
 */
#include "foundation/data/hero_database.h"
#include "foundation/data/resources_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/save/game_datas.h"
#include "platform/base/log.h"
#include "playtest/commands.h"
#include "playtest/named.h"
#include "playtest/player.h"

namespace tg {
namespace {

constexpr int kWorldOfLastBoss = 2, kTriesAtAStage = 4;
constexpr size_t kTeamSize = 3;
constexpr double kPatience = 20, kBoardSeconds = 0.5, kSlideSeconds = 1;

const ResourcesData& Records() { return ResourcesData::Instance(); }

std::string StageName(int world, int stage) { return fmt::format("{}-{}", world, stage); }

/// Plays from the title screen to the last boss. It reads from the save what the menus show, and
/// changes it only by touch.
class Campaigner {
 public:
  // Keeps references to both arguments, which must outlive it.
  Campaigner(Driver& driver, const CampaignOptions& options)
      : driver(driver), options(options), player(driver, Player::Style::skilled) {}

  void Play();

  int stagesWon = 0, battles = 0, stars = 0;
  std::vector<std::string> defeats;  ///< Each as WORLD-STAGE.

 private:
  void WinStage(int world, int stage);
  void OpenBattle(int stage);
  /// Plays the battle and goes on to the map. Says whether it won.
  bool Fight(Player& fighter);
  /// Follows any lesson and takes any gift, until the map is free or the lesson has led to a
  /// battle.
  void SettleInMenu();

  void TravelTo(int world);
  void ClaimWorldRewards(int world);
  void BuyTowerSkills(int world);
  void HireHeroes();
  void RaiseSkills(const HeroDatabase& hero);

  /// Waits for an object that a finger can land on, and taps it.
  void Tap(const std::string& path, double thenWait = 0);
  void Back();
  void Await(const std::string& what, const std::function<bool()>& holds);

  Driver& driver;
  const CampaignOptions& options;
  Player player;
};

// Being found is not enough: the object must also be one that CanTap accepts.
bool IsTappable(std::string_view path) {
  const Object* object = Driver::Find(path);
  return object && Driver::CanTap(*object);
}

// The counter of lives serves as the sign of a battle.
bool IsInBattle() { return Driver::Find("Counters/Lives") != nullptr; }
bool IsCurtainUp() { return !Driver::Find("Curtain"); }

void Campaigner::Play() {
  // Start leads straight into a battle, so the first WinStage finds itself in one and skips the
  // menus.
  Tap("Start");
  Await("the first battle", IsInBattle);
  for (int world = 1; world <= kWorldOfLastBoss; ++world) {
    if (world > 1) TravelTo(world);
    for (int stage = 1; stage <= Records().StageCount(world); ++stage) {
      WinStage(world, stage);
      // An empty `last` matches no stage, and the loops then run to the end.
      if (options.last == StageName(world, stage)) return;
    }
  }
}

void Campaigner::WinStage(int world, int stage) {
  for (int attempt = 0; attempt < kTriesAtAStage; ++attempt) {
    // Already true for the first stage, and also when a lesson in the menu has led into a battle.
    // There is then no map to shop from.
    if (!IsInBattle()) {
      ClaimWorldRewards(world);
      BuyTowerSkills(world);
      HireHeroes();
      for (const HeroDatabase* hero : Records().HeroDatabases()) RaiseSkills(*hero);
      OpenBattle(stage);
    }
    Player idle(driver, Player::Style::idle);
    // Only the first try is idle, so the retry after the defeat is played in earnest.
    const bool looksAway = attempt == 0 && options.idleAt == StageName(world, stage);
    if (Fight(looksAway ? idle : player)) {
      // The save must have moved on: after winning stage 3, the current stage of that world is 4.
      if (GameDatas::GetStageCurrent(world) != stage + 1) Fail("the victory opened no stage");
      ++stagesWon;
      return;
    }
    // One entry for each loss, so a stage lost twice is listed twice.
    defeats.push_back(StageName(world, stage));
  }
  Fail("stage {} of world {} was lost {} times", stage, world, kTriesAtAStage);
}

// The map opens scrolled to the stage that is next.
void Campaigner::OpenBattle(int stage) {
  Tap(fmt::format("Stage{}", stage), kBoardSeconds);
  Tap("BoardSelectStage/Play");
}

bool Campaigner::Fight(Player& fighter) {
  // The curtain must be gone too, as the counters can be found while it still covers them.
  Await("a battle", [] { return IsInBattle() && IsCurtainUp(); });
  const Player::Outcome outcome = fighter.PlayBattle();
  ++battles;
  stars += outcome.stars;
  if (outcome.result == Player::Result::stuck) Fail("a battle never ended");
  const bool won = outcome.result == Player::Result::victory;
  driver.Wait(2 * kSlideSeconds);
  // Victory and defeat have boards of their own, but both lead on to the one for the heroes'
  // experience.
  Tap(won ? "BoardVictory/Continue" : "BoardDefeat/Continue", kSlideSeconds);
  Tap("BoardHeroExp/Continue");
  SettleInMenu();
  return won;
}

void Campaigner::SettleInMenu() {
  constexpr int kLongestLesson = 200, kCalmTurns = 4;
  Await("the map", [] { return Driver::Find("WorldMap") && IsCurtainUp(); });
  // A lesson may pause between its steps, so one quiet turn does not prove it over. Four in a row
  // are needed, about two seconds, and each step followed starts the count again. After 200 turns
  // it is taken to be stuck.
  for (int turn = 0, calm = 0; calm < kCalmTurns; ++turn) {
    if (turn == kLongestLesson) Fail("the menu's lesson never ends");
    calm = player.FollowLesson() ? 0 : calm + 1;
    driver.Wait(kBoardSeconds);
    Await("the end of loading", IsCurtainUp);
    // The lesson has opened a battle, so there is no gift to take and no board to close. WinStage
    // sees this through IsInBattle.
    if (IsInBattle()) return;
  }
  if (IsTappable("BoardDailyGift/Today")) Tap("BoardDailyGift/Today", kSlideSeconds);
  // Something still lies over the map's button; going back closes it.
  if (!IsTappable("WorldMap")) Back();
}

void Campaigner::TravelTo(int world) {
  // Collects from the world being left: going to world 2 claims those of world 1.
  ClaimWorldRewards(world - 1);
  Tap("WorldMap", kBoardSeconds);
  Tap("BoardWorldMap/Next", kSlideSeconds);
  Tap(fmt::format("Page{}/Travel", world));
  Await("the next world", [world] { return Driver::Find(fmt::format("World{}", world)); });
  // A new world can bring lessons of its own, which must be over before the shopping starts.
  SettleInMenu();
}

// The list opens at the first reward that is left.
void Campaigner::ClaimWorldRewards(int world) {
  // Without the dot there is nothing to claim, and the board stays closed.
  if (!Driver::Find("WorldMap/Dot")) return;
  Tap("WorldMap", kSlideSeconds);
  Tap(fmt::format("Page{}/Rewards", world), kBoardSeconds);
  while (IsTappable("PopupWorldReward/Claim")) Tap("PopupWorldReward/Claim", kBoardSeconds);
  // Twice, once for the list of rewards and once for the map board beneath it.
  Back();
  Back();
}

// Buys at most one skill for each tower of this world on a visit. A tower of rank 1 is offered
// skill 2, provided the stars of the level that the price names suffice.
void Campaigner::BuyTowerSkills(int world) {
  for (const TowerDatabase* tower : Records().TowerDatabases()) {
    if (tower->world != world || tower->Rank() == kTowerRankMax) continue;
    const int skill = tower->Rank() + 1;
    const auto [price, level] = tower->GetPriceUnlockSkill(skill);
    if (price > GameDatas::GetStars(level)) continue;
    Tap("TowerSkills", kBoardSeconds);
    Tap(fmt::format("BoardUpgradeTower/{}/Skill{}", NameOf(tower->towerID), skill));
    Tap("Info/Unlock");
    // Read back from the tower's data, since the tap alone does not show that the sale went
    // through.
    if (tower->Rank() != skill) Fail("the skill of {} was not sold", NameOf(tower->towerID));
    Back();
  }
}

void Campaigner::HireHeroes() {
  for (const HeroDatabase* hero : Records().HeroDatabases()) {
    // The size of the team is read afresh for each hero, so hiring stops as soon as the third has
    // joined.
    if (hero->Used() || GameDatas::HeroesUsed().size() >= kTeamSize) continue;
    // A hero who is already unlocked costs nothing more and can join without crystals.
    if (!hero->Unlocked() && hero->priceUnlock > GameDatas::Crystal()) continue;
    Tap("Heroes", kBoardSeconds);
    Tap(fmt::format("BoardHero/{}", NameOf(hero->heroID)));
    if (!hero->Unlocked()) Tap("UnlockHero");
    Tap("JoinTeam");
    Back();
  }
}

// Evenly over the skills that are open, the aimed one first.
void Campaigner::RaiseSkills(const HeroDatabase& hero) {
  while (hero.Used() && hero.HeroPoint() > 0) {
    // Starts from the last skill and moves down only to a strictly lower level, so ties go to the
    // higher number. If there were four open skills at levels 0, 1, 0, 1, the third would be
    // raised.
    int weakest = HeroDatabase::kSkills;
    for (int skill = weakest - 1; skill >= 1; --skill) {
      if (hero.IsUnlockedSkill(skill) && hero.GetLevelSkill(skill) < hero.GetLevelSkill(weakest))
        weakest = skill;
    }
    // No open skill is lower than this one, so the points left over have nowhere to go.
    if (hero.IsMaxLevelSkill(weakest)) return;
    const int points = hero.HeroPoint();
    Tap("Heroes", kBoardSeconds);
    Tap(fmt::format("BoardHero/{}", NameOf(hero.heroID)));
    Tap(fmt::format("BoardHero/Skill{}", weakest));
    Tap("RaiseSkill");
    // Each pass has to use up a point, or the loop would never end.
    if (hero.HeroPoint() == points) Fail("a point of {} was not taken", NameOf(hero.heroID));
    Back();
  }
}

void Campaigner::Tap(const std::string& path, double thenWait) {
  driver.WaitUntil([&] { return IsTappable(path); }, kPatience);
  // Looked up again, since the game ran on during the wait and the scene may have changed.
  const Object* object = Driver::Find(path);
  if (!object) Fail("there is no {} to tap", path);
  driver.Tap(*object);
  driver.Wait(thenWait);
}

void Campaigner::Back() {
  driver.Press(Key::back);
  driver.Wait(kBoardSeconds);
}

// `what` opens the error message, as in "the map never came".
void Campaigner::Await(const std::string& what, const std::function<bool()>& holds) {
  if (!driver.WaitUntil(holds, kPatience)) Fail("{} never came", what);
}

}  // namespace

Report Campaign(const Options& options, const CampaignOptions& campaign) {
  Driver driver(options);
  // Play expects the title to lead into the first battle, which a save with progress would not
  // fit.
  if (GameDatas::GetStageCurrent(1) > 1) Fail("the campaign starts from a fresh save");
  Campaigner campaigner(driver, campaign);
  try {
    // A failure is logged and does not escape, so the report still tells how far the run came.
    campaigner.Play();
  } catch (const std::exception& error) {
    Log::Error("after {} stages: {}", campaigner.stagesWon, error.what());
  }
  std::vector<std::string> team;
  for (const HeroID hero : GameDatas::HeroesUsed()) team.push_back(NameOf(hero));
  // The minutes are game time, from the number of frames, not the time that the run took.
  return {{"stages_won", campaigner.stagesWon},
          {"battles", campaigner.battles},
          {"defeats", campaigner.defeats},
          {"stars", campaigner.stars},
          {"team", team},
          {"minutes", std::lround(driver.Frames() * Driver::kFrameSeconds / 60)},
          {"errors", driver.Errors()}};
}

}  // namespace tg
