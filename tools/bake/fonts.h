#pragma once

#include "bake/bakery.h"

namespace tg {

/// Copies the game's three typefaces from the system into fonts/.
void BakeFonts(Bakery& bakery);

}  // namespace tg
