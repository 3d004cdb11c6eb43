#pragma once

#include "bake/bakery.h"

namespace tg {

/// Turns every drawing into sprites on atlas pages or in files of their own, and lists them in
/// sprites.tsv. See docs/art.md.
void BakeArt(Bakery& bakery);

}  // namespace tg
