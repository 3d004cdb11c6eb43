#include <map>

#include "battle/map/map.h"
#include "battle/placement/tower_placement.h"
#include "combatants/towers/tower_data.h"
#include "foundation/data/tower_database.h"
#include "platform/base/error.h"
#include "playtest/commands.h"
#include "playtest/named.h"
#include "playtest/player.h"
#include "playtest/progress.h"

namespace tg {
namespace {

constexpr double kSecondsBetweenPictures = 15, kBoardEntrance = 4;

/// The towers that stand at the end, by kind, and by kind and branch as "archer.2".
std::map<std::string, int> Standing() {
  std::map<std::string, int> count;
  for (const auto& [name, placement] : Map::Instance()->allTowerPlacements) {
    if (!placement || !placement->data) continue;
    const Tower_Data& tower = *placement->data;
    const std::string kind = NameOf(tower.database->towerID);
    ++count[kind];
    if (tower.Branch > 0) ++count[fmt::format("{}.{}", kind, tower.Branch)];
  }
  return count;
}

TowerChoices ChoicesOf(const BattleOptions& battle) {
  TowerChoices choices;
  for (const std::string& kind : battle.without) choices.without.insert(Named<TowerID>(kind));
  for (const std::string& pair : battle.branch) {
    const size_t equals = pair.find('=');
    const std::string branch = equals == std::string::npos ? "" : pair.substr(equals + 1);
    if (branch != "1" && branch != "2")
      Fail("--branch takes a tower kind and its branch, as archer=2, not \"{}\"", pair);
    choices.branch[Named<TowerID>(pair.substr(0, equals))] = branch == "1" ? 1 : 2;
  }
  return choices;
}

}  // namespace

Report Battle(const Options& options, const BattleOptions& battle,
              const std::filesystem::path& shots) {
  const Stage stage{battle.world, battle.stage, Named<GameLevel>(battle.level)};
  const TowerChoices choices = ChoicesOf(battle);
  Driver driver(options);
  if (options.save.empty()) GrantProgress(stage, Named<Progress>(battle.progress));
  EnterStage(stage);
  driver.Step();

  Player player(driver, Named<Player::Style>(battle.player), choices);
  int pictures = 0;
  const auto takePicture = [&] {
    driver.Screenshot(shots / fmt::format("battle_{:02}.png", ++pictures));
  };
  if (!shots.empty()) {
    player.onTurn = [&] {
      if (driver.Frames() * Driver::kFrameSeconds > (pictures + 1) * kSecondsBetweenPictures)
        takePicture();
    };
  }
  const Player::Outcome outcome = player.PlayBattle();
  const std::map<std::string, int> standing = Standing();
  driver.Wait(kBoardEntrance);
  if (!shots.empty()) takePicture();

  std::vector<std::string> kinds;
  kinds.reserve(outcome.kinds.size());
  for (const TowerID kind : outcome.kinds) kinds.push_back(NameOf(kind));
  Report lost = Report::object();
  for (const auto [wave, lives] : outcome.livesLost) lost[std::to_string(wave)] = lives;
  return {{"result", NameOf(outcome.result)},
          {"stars", outcome.stars},
          {"lives", outcome.lives},
          {"seconds", std::lround(outcome.seconds)},
          {"wave", outcome.wave},
          {"lost", lost},
          {"kinds", kinds},
          {"standing", standing},
          {"towers", outcome.towers},
          {"upgrades", outcome.upgrades},
          {"branches", outcome.branches},
          {"hero_moves", outcome.heroMoves},
          {"rally_moves", outcome.rallyMoves},
          {"skills", outcome.skills},
          {"errors", driver.Errors()}};
}

}  // namespace tg
