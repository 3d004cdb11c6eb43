/*
 * Reads three font files whole on each run, because their bytes are what their keys are made from,
 * and leaves the writing to a callback handed to the bakery.
 */
#include "bake/fonts.h"

#include <string>
#include <utility>

namespace tg {

void BakeFonts(Bakery& bakery) {
  constexpr std::pair<const char*, const char*> kFonts[] = {
      {"fonts/figures.ttf", "/usr/share/fonts/truetype/lato/Lato-Black.ttf"},
      {"fonts/body.ttf", "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"},
      {"fonts/story.ttf", "/usr/share/fonts/truetype/averia-gwf/AveriaSansGWF-Bold.ttf"},
  };
  for (const auto& [name, source] : kFonts) {
    const std::string bytes = ReadBytes(source);
    bakery.Output(name, KeyOf({bytes}), [&](const fs::path& file) { WriteBytes(file, bytes); });
  }
}

}  // namespace tg
