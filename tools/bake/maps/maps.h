#pragma once

#include "bake/bakery.h"
#include "bake/sprite_list.h"

namespace tg {

/// Paints the ground of every map, as a sprite that is named like the map. See docs/maps.md.
void BakeMaps(Bakery& bakery, SpriteList& list);

struct PreviewOptions {
  bool tall = false;    ///< All that a 4:3 screen shows.
  bool guides = false;  ///< Coordinates, road tiles, blocked ground and the placements' numbers.
};

/// Writes a PNG of the map `name` ("world1/03") with its scenery and plots, and returns its faults.
std::vector<std::string> PreviewMap(const Bakery& bakery, const std::string& name,
                                    const fs::path& png, PreviewOptions options);

}  // namespace tg
