/*
 * Loads a map by name and lays it out with the themes and scenery kinds that `LoadedStyles` reads
 * from their two tables.
 */
#include "battle/map/stage_maps.h"

#include "platform/assets/assets.h"

namespace tg {
namespace {

struct LoadedStyles : MapStyles {
  LoadedStyles() {
    Read(Value(LoadContent("data/MapThemes")), themes);
    Read(Value(LoadContent("data/Scenery")), scenery);
  }
};

}  // namespace

std::string MapName(int world, int stage) {
  // Only the stage is padded: 3 becomes "03", and 12 stays as it is.
  return fmt::format("maps/world{}/{:02}", world, stage);
}

MapLayout LoadMapLayout(std::string_view name) {
  return MapLayout(LoadContent(name), PerRun<LoadedStyles>());
}

}  // namespace tg
