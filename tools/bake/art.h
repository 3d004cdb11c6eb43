#pragma once

#include "bake/bakery.h"
#include "bake/sprite_list.h"

namespace tg {

/// Turns every drawing into sprites, on atlas pages or in files of their own. See docs/art.md.
void BakeArt(Bakery& bakery, SpriteList& list);

}  // namespace tg
