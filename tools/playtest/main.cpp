/*
 * Reads the command line, runs the one command it names and prints that command's report as a
 * single line of JSON. Each command is registered with a callback that parsing itself runs, so its
 * options are bound to variables that outlive the parse. The exit code is 0 when the report counts
 * no errors, and the kill test, which starts this program anew for each game, relies on it.
 */
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "playtest/commands.h"

namespace tg {
namespace {

int Main(int argc, char** argv) {
  CLI::App app("Drives the real game without a window. See docs/playtest.md.");
  // Falling through lets the shared options stand after the command's name as well as before it.
  app.require_subcommand(1)->fallthrough();
  Options options;
  app.add_option("--seed", options.seed);
  app.add_option("--save", options.save,
                 "The folder of prefs.sqlite; a temporary one unless given");
  app.add_option("--size", options.size, "As in 1280x720");
  // Each --set takes a single value, so a word after it, such as the file of run, isn't collected
  // as another setting.
  app.add_option("--set", options.settings, "A field of the settings, as NAME=VALUE")
      ->allow_extra_args(false);
  app.add_flag("--trail", options.trail, "Prints the progress that the save holds as it grows");

  Report report;
  const auto command = [&](const char* name, const char* about,
                           const std::function<Report()>& run) {
    // The function is copied into the callback because the reference ends with this call, while
    // report has to be the one printed at the end.
    return app.add_subcommand(name, about)->callback([&report, run] { report = run(); });
  };
  // Several commands bind the same variables, which works because exactly one command runs.
  std::string file, folder, only;

  command("check", "Loads all content and follows every reference", Check);

  bool draw = false;
  CLI::App* run =
      command("run", "Plays a scenario", [&] { return RunScenario(options, file, folder, draw); });
  run->add_option("file", file, "- for the standard input")->required();
  run->add_option("--shots", folder, "The folder for its pictures");
  run->add_flag("--draw", draw, "Draws every frame, and times the whole frames");

  BattleOptions fight;
  CLI::App* battle =
      command("battle", "Plays a stage to its end", [&] { return Battle(options, fight, folder); });
  battle->add_option("--world", fight.world);
  battle->add_option("--stage", fight.stage);
  battle->add_option("--level", fight.level, "normal, hell or nightmare");
  battle->add_option("--player", fight.player, "skilled or idle");
  battle->add_option("--progress", fight.progress, "typical or full");
  battle->add_option("--without", fight.without, "Tower kinds never built, as lance,frost")
      ->delimiter(',');
  battle->add_option("--branch", fight.branch, "The branch always taken for a kind, as archer=2");
  battle->add_option("--rush", fight.rush,
                     "A kind of which one tower is brought to its branch first");
  battle->add_option("--shots", folder, "The folder for a picture every 15 seconds");
  battle->add_option("--speed", fight.speed, "1, 1.5 or 2, as the speed button sets it");
  battle->add_flag("--draw", fight.draw, "Draws every frame, and times the whole frames");
  battle->add_option("--battles", fight.battles, "Plays the stage so many times in one run");

  CampaignOptions journey;
  CLI::App* campaign = command("campaign", "Plays from a fresh save to the last boss",
                               [&] { return Campaign(options, journey); });
  campaign->add_option("--idle-at", journey.idleAt, "A stage, as 1-5, whose first battle is lost");
  campaign->add_option("--last", journey.last, "The stage, as 1-6, after which it stops");

  CLI::App* gallery = command("gallery", "Takes a picture of every screen",
                              [&] { return Gallery(options, folder, only); });
  gallery->add_option("folder", folder)->required();
  gallery->add_option("--only", only, "A part of the names of the scripts to play");

  int frames = 20000, enemies = 1000;
  command("monkey", "Touches at random", [&] {
    return RunMonkey(options, frames);
  })->add_option("--frames", frames);

  int kills = 200;
  command("kills", "Kills the game at random moments, and checks the save after each", [&] {
    return Kills(options, kills);
  })->add_option("--kills", kills);

  CLI::App* crowd =
      command("crowd", "Times a crowded battle", [&] { return Crowd(options, enemies, draw); });
  crowd->add_option("--enemies", enemies);
  crowd->add_flag("--draw", draw, "Times the drawing too");

  try {
    // This runs the chosen command too, so what a command throws arrives at the second handler
    // below.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Also reached by a request for help, for which exit prints the text and returns 0.
    return app.exit(error);
  } catch (const std::exception& error) {
    report = {{"errors", 1}, {"failure", error.what()}};
  }
  // Bytes that aren't valid UTF-8 are replaced, where the default would throw and lose the report.
  std::puts(report.dump(-1, ' ', false, Report::error_handler_t::replace).c_str());
  // A report without this key gives null here, which isn't 0, and so counts as a failure.
  return report["errors"] == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) {
  try {
    return tg::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
