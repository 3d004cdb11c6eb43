/*
 * Plays one stage, once or several times in the same process, and reports how it went. Battle sets
 * up the driver and the progress, then for each round enters the stage, lets a Player fight it and
 * collects the outcome. While the player is busy, its onTurn hook sets the speed, labels the frame
 * times, samples how crowded the screen is and takes pictures. Memory, loading times and the
 * busiest moment gather over all rounds, whereas the outcome in the report is that of the last.
 */
#include <unistd.h>
#include <chrono>
#include <fstream>
#include <map>

#include "battle/map/map.h"
#include "battle/placement/tower_placement.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "combatants/towers/tower_data.h"
#include "foundation/data/tower_database.h"
#include "foundation/time/time_game.h"
#include "platform/base/error.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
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
    // Placements without a tower are passed over.
    if (!placement || !placement->data) continue;
    const Tower_Data& tower = *placement->data;
    const std::string kind = NameOf(tower.database->towerID);
    ++count[kind];
    // A tower with a branch counts twice: an archer on branch 2 adds to both "archer" and
    // "archer.2".
    if (tower.Branch > 0) ++count[fmt::format("{}.{}", kind, tower.Branch)];
  }
  return count;
}

// Turns the names of the options into tower kinds. "archer=2" becomes branch 2 for the archer,
// while a bare "archer" leaves the branch empty and is refused. Of two pairs for the same kind,
// the later one holds.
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
  if (!battle.rush.empty()) choices.rush = Named<TowerID>(battle.rush);
  return choices;
}

/// Taps the speed button as a player does, when it can be tapped, until the game runs at that
/// speed.
void ChooseSpeed(Driver& driver, float speed) {
  const Object* button = Driver::Find("Corner/Speed");
  // One tap at most for each call. It is called on each turn of the player, so a speed several
  // taps away is reached over several turns.
  if (TimeGame::TimeSpeedGame() == speed || !button || !Driver::CanTap(*button)) return;
  driver.Tap(*button);
}

/// What the screen is busiest with at one moment.
struct Busy {
  int enemies = 0, effects = 0, particles = 0;

  // Effects that are live but have no particles at the moment are not counted.
  static Busy Now() {
    Busy now{.enemies = GamePlay_SpawnEnemies::Instance()->EnemiesCount()};
    Scene::Root().ForEachInActiveChildren<ParticleSystem>([&](const ParticleSystem& effect) {
      if (!effect.IsLive() || effect.Count() == 0) return;
      ++now.effects;
      now.particles += effect.Count();
    });
    return now;
  }
};

/// The resident memory of this process.
long ResidentMegabytes() {
  long pages = 0, resident = 0;
  // The file starts with the total size and then the resident size, both in pages; the first is
  // read only to get past it.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

}  // namespace

Report Battle(const Options& options, const BattleOptions& battle,
              const std::filesystem::path& shots) {
  const Stage stage{battle.world, battle.stage, Named<GameLevel>(battle.level)};
  // Checked before the driver is made, so that a malformed branch is found before the game starts.
  const TowerChoices choices = ChoicesOf(battle);
  Driver driver(options);
  // The driver comes first, as the progress is granted within its run. A save that was given is
  // left as it is.
  if (options.save.empty()) GrantProgress(stage, Named<Progress>(battle.progress));

  Report report;
  std::vector<long> resident, loads;
  // Declared outside the loop so that it holds the peak of the whole run.
  Busy busiest;
  for (int round = 0; round < battle.battles; ++round) {
    if (battle.draw && !driver.Timing()) driver.DrawEveryFrame();
    // As the stage board's start button does it, with the first frame of the battle drawn.
    const auto tapped = std::chrono::steady_clock::now();
    EnterStage(stage);
    driver.Step();
    const std::chrono::duration<double, std::milli> loading =
        std::chrono::steady_clock::now() - tapped;
    loads.push_back(std::lround(loading.count()));

    Player player(driver, Named<Player::Style>(battle.player), choices);
    int pictures = 0;
    const auto takePicture = [&] {
      driver.Screenshot(shots / fmt::format("battle_{:02}.png", ++pictures));
    };
    const int firstFrame = driver.Frames();
    // The hook refers to variables of this round, so it is made anew with each round's player.
    player.onTurn = [&] {
      ChooseSpeed(driver, battle.speed);
      if (FrameTimes* timing = driver.Timing()) {
        // Counted from the start of this battle in frames, hence in game time and not in that of
        // the clock.
        timing->during =
            fmt::format("battle {} at {} s", round + 1,
                        std::lround((driver.Frames() - firstFrame) * Driver::kFrameSeconds));
      }
      const Busy now = Busy::Now();
      // Moments are compared by enemies plus effects and kept whole. The particles reported are
      // therefore those of that same moment, not the highest count ever seen.
      if (now.enemies + now.effects > busiest.enemies + busiest.effects) busiest = now;
      // With no picture taken yet the next is due past 15 seconds, and after one past 30.
      if (!shots.empty() &&
          driver.Frames() * Driver::kFrameSeconds > (pictures + 1) * kSecondsBetweenPictures)
        takePicture();
    };
    const Player::Outcome outcome = player.PlayBattle();
    // Counted before the wait below lets the game run on.
    const std::map<std::string, int> standing = Standing();
    // ChooseSpeed gives no sign when it cannot reach the speed, as when the button does not offer
    // it, so the result is checked here.
    if (TimeGame::TimeSpeedGame() != battle.speed)
      Fail("the battle never ran at x{}", battle.speed);
    driver.Wait(kBoardEntrance);
    if (!shots.empty()) takePicture();
    resident.push_back(ResidentMegabytes());

    std::vector<std::string> kinds;
    kinds.reserve(outcome.kinds.size());
    for (const TowerID kind : outcome.kinds) kinds.push_back(NameOf(kind));
    Report taken = Report::object();
    // Keys take the same form as in Standing, such as "archer.2".
    for (const auto& [branch, levels] : outcome.branchLevels)
      taken[fmt::format("{}.{}", NameOf(branch.first), branch.second)] = levels;
    Report lost = Report::object();
    for (const auto [wave, lives] : outcome.livesLost) lost[std::to_string(wave)] = lives;
    // Replaces the report of the round before. Whatever covers the whole run is therefore added
    // after the loop.
    report = {{"result", NameOf(outcome.result)},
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
              {"branch_levels", taken},
              {"hero_moves", outcome.heroMoves},
              {"rally_moves", outcome.rallyMoves},
              {"skills", outcome.skills}};
  }

  report["most_enemies"] = busiest.enemies;
  report["most_effects"] = busiest.effects;
  report["most_particles"] = busiest.particles;
  // A series of readings, one for each battle, which shows growth only when there are several.
  if (battle.battles > 1) report["resident_mb"] = resident;
  if (FrameTimes* timing = driver.Timing()) {
    report["load_ms"] = loads;
    AddTimes(report, *timing);
  }
  report["errors"] = driver.Errors();
  return report;
}

}  // namespace tg
