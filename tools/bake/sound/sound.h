#pragma once

#include "bake/bakery.h"

namespace tg {

/// Makes sound/KEY.ogg from each recipe under content/sound/, and sound/index.tsv, which lists each
/// key with its length in seconds and whether it loops.
void BakeSound(Bakery& bakery);

}  // namespace tg
