// Turns the art and sound sources into the files that the game loads.

#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "bake/art.h"
#include "bake/bakery.h"
#include "bake/fonts.h"
#include "bake/sound/sound.h"

int main(int argc, char** argv) {
  CLI::App app("Bakes Tallowgate's art and sound.");
  std::string content = "content", build = "build";
  app.add_option("--content", content, "The folder of the sources")->capture_default_str();
  app.add_option("--build", build, "The folder of baked/ and bake-cache/")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    tg::Bakery bakery(content, build);
    tg::BakeFonts(bakery);
    tg::SpriteList sprites;
    tg::BakeArt(bakery, sprites);
    sprites.Write(bakery);
    tg::BakeSound(bakery);
    bakery.RemoveStale();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
