#pragma once

#include "platform/base/math.h"

namespace tg {

class Rect;

/// Puts an interface element over a point of the battlefield. Near an edge it moves inward, so that
/// all of it stays on the screen.
void HoverOver(Rect& element, Vec3 point);

}  // namespace tg
