#include "bake/art.h"

namespace tg {

void BakeArt(Bakery&) {}

}  // namespace tg
