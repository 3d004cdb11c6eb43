#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/driver.h"

// Each command returns what the last line of the output is to say. Its `errors` set the exit
// status.

namespace tg {

using Report = nlohmann::ordered_json;

/// Loads all content and follows every reference.
Report Check();

/// `file` may be "-" for the standard input. With `draw`, every frame is drawn and timed.
Report RunScenario(const Options& options, const std::string& file,
                   const std::filesystem::path& shots, bool draw = false);

/// Adds the median, 99th percentile and worst of the frame times, the most draw calls, and what
/// the frames that stalled were doing.
void AddTimes(Report& report, const FrameTimes& timing);

struct BattleOptions {
  int world = 1, stage = 1;
  std::string level = "normal", player = "skilled", progress = "typical";
  std::vector<std::string> without;  ///< Tower kinds that the player never builds.
  std::vector<std::string> branch;   ///< As "archer=2": the branch always taken for a kind.
  std::string rush;                  ///< A kind of which one tower is brought to its branch first.
  float speed = 1;                   ///< Chosen with the battle's speed button.
  bool draw = false;                 ///< Draws and times every frame.
  int battles = 1;                   ///< Of the same stage, one after another in one run.
};

/// Plays one stage to its end, or several times. A save that is given is played as it is, without
/// `progress`.
Report Battle(const Options& options, const BattleOptions& battle,
              const std::filesystem::path& shots);

struct CampaignOptions {
  /// A stage as WORLD-STAGE, as in "1-5". The first battle of `idleAt` is only watched, as by a
  /// player who looks away, so that it is lost and played again; the campaign ends after `last`.
  std::string idleAt, last;
};

/// Plays from a fresh save to the defeat of the last boss, on normal.
Report Campaign(const Options& options, const CampaignOptions& campaign);

/// Plays those scripts of tools/playtest/gallery/ whose names contain `only`, for their pictures.
Report Gallery(const Options& options, const std::filesystem::path& folder,
               const std::string& only);

/// Random taps, drags, pinches and keys, in every scene.
Report RunMonkey(const Options& options, int frames);

/// Plays battles on one save, each in a game of its own that is killed at a random moment, and
/// checks after each kill that the save opens whole with all that the game had committed.
Report Kills(const Options& options, int kills);

/// Times frames with so many enemies kept walking under the fire of 40 towers.
Report Crowd(const Options& options, int enemies, bool draw);

}  // namespace tg
