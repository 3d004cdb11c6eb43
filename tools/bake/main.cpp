// Turns the art and sound sources into the files that the game loads.

#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "bake/art.h"
#include "bake/bakery.h"
#include "bake/clip_sheets.h"
#include "bake/fonts.h"
#include "bake/maps/maps.h"
#include "bake/sound/sound.h"

// With no subcommand this bakes everything, while `clips` and `preview` do their own job and
// return early. An exception from either path, or from a baking step, ends in the handler below
// with its message on stderr and status 1.
int main(int argc, char** argv) {
  try {
    CLI::App app("Bakes Tallowgate's art and sound.");
    std::string content = "content", build = "build";
    app.add_option("--content", content, "The folder of the sources")->capture_default_str();
    app.add_option("--build", build, "The folder of baked/ and bake-cache/")->capture_default_str();

    CLI::App* preview = app.add_subcommand("preview", "Draws a map with its scenery and plots");
    std::string map, png;
    tg::PreviewOptions options;
    preview->add_option("map", map, "As in world1/03")->required();
    preview->add_option("png", png, "The picture to write")->required();
    preview->add_flag("--tall", options.tall, "Show all that a 4:3 screen does");
    preview->add_flag("--guides", options.guides, "Mark coordinates, tiles and blocked ground");

    CLI::App* clips = app.add_subcommand("clips", "Draws sheets of the baked characters' clips");
    std::string folder;
    tg::ClipSheetOptions sheets;
    clips->add_option("folder", folder, "Where to write the pictures")->required();
    clips->add_option("only", sheets.only, "Part of a drawing's name, as in goblin");
    clips->add_option("--clips", sheets.clips, "As in run,die")->delimiter(',');
    clips->add_option("--frames", sheets.frames, "Poses in a row")->check(CLI::Range(2, 40));
    clips->add_option("--zoom", sheets.zoom, "Pixels to an art unit")->check(CLI::Range(0.2, 5.0));
    // On a parse error or a request for help this macro returns from main, so nothing below it
    // runs.
    CLI11_PARSE(app, argc, argv);

    // This comes before the bakery is made, and neither --content nor --build is passed on to it.
    if (*clips) {
      std::printf("%d sheets\n", tg::WriteClipSheets(folder, sheets));
      return 0;
    }
    tg::Bakery bakery(content, build);
    if (*preview) {
      const auto faults = tg::PreviewMap(bakery, map, png, options);
      // A preview with faults reports them one to a line and exits with 1, so that scripts can
      // notice.
      for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
      return faults.empty() ? 0 : 1;
    }
    tg::BakeFonts(bakery);
    // Art and maps are handed the same list, so it can be written only after both have run.
    tg::SpriteList sprites;
    tg::BakeArt(bakery, sprites);
    tg::BakeMaps(bakery, sprites);
    sprites.Write(bakery);
    tg::BakeSound(bakery);
    // An exception in an earlier step jumps past this line, so a failed bake removes nothing here.
    bakery.RemoveStale();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
