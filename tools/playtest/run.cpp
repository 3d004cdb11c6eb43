/*
 * Runs playtest scripts and collects what they yield in a Report. RunScenario plays one script
 * with a driver of its own; Gallery calls it for each matching script, adds up pictures and
 * errors, and can also photograph every map. A script that fails throws out of RunScenario, so it
 * gives no report and ends the gallery.
 */
#include <iostream>
#include <sstream>

#include "foundation/data/map_database.h"
#include "foundation/data/resources_data.h"
#include "platform/base/paths.h"
#include "playtest/commands.h"
#include "playtest/progress.h"
#include "playtest/scenario.h"

namespace tg {

namespace {

/// Returns the number of errors.
int PictureMaps(const Options& options, const std::filesystem::path& folder, int& pictures) {
  Driver driver(options);
  for (const MapDatabase* map : ResourcesData::Instance().MapDatabases()) {
    EnterStage({map->world, map->stage});
    driver.Wait(3);
    // The notice would cover the map, so it is dismissed and given time to go before the picture.
    // World 1, stage 2 becomes map_1_02.png.
    if (Driver::Find("BoardNoticePriorityEnemy")) driver.Press(Key::back);
    driver.Wait(3);
    driver.Screenshot(folder / fmt::format("map_{}_{:02}.png", map->world, map->stage));
    ++pictures;
  }
  return driver.Errors();
}

}  // namespace

Report RunScenario(const Options& options, const std::string& file,
                   const std::filesystem::path& shots, bool draw) {
  // A file named "-" means standard input, and the string stream then stays unused.
  std::istringstream script(file == "-" ? "" : ReadFile(file));
  Driver driver(options);
  if (draw) driver.DrawEveryFrame();
  Scenario scenario(driver, shots);
  scenario.Run(file == "-" ? std::cin : script, file);
  Report report{{"frames", driver.Frames()}, {"pictures", scenario.Pictures()}};
  if (FrameTimes* timing = driver.Timing()) AddTimes(report, *timing);
  report["errors"] = driver.Errors();
  return report;
}

Report Gallery(const Options& options, const std::filesystem::path& folder,
               const std::string& only) {
  const std::filesystem::directory_iterator scripts(ContentFolder().parent_path() /
                                                    "tools/playtest/gallery");
  int pictures = 0, errors = 0;
  // A directory is listed in no particular order; the set sorts the paths, so scripts run in the
  // same order each time.
  for (const std::filesystem::path& script :
       std::set<std::filesystem::path>(begin(scripts), end(scripts))) {
    if (script.stem().string().find(only) == std::string::npos) continue;
    const Report report = RunScenario(options, script, folder);
    pictures += report["pictures"].get<int>();
    errors += report["errors"].get<int>();
  }
  // The test is turned round here: `only` must be a part of "maps", so "map" takes the map
  // pictures and "maps_1" does not.
  if (std::string_view("maps").find(only) != std::string::npos)
    errors += PictureMaps(options, folder, pictures);
  return {{"pictures", pictures}, {"errors", errors}};
}

}  // namespace tg
