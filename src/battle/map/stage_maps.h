#pragma once

#include <string>

#include "battle/map/map_layout.h"

namespace tg {

/// The name of a stage's map file and of the sprite of its ground, as in "maps/world1/03".
std::string MapName(int world, int stage);

MapLayout LoadMapLayout(std::string_view name);

}  // namespace tg
