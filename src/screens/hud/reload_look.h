#pragma once

#include "platform/scene/component.h"

namespace tg {

class CustomImage;
class Image;

/// Shows a button's picture in colour while it can be used, and dim and grey while not.
void ShowUsable(CustomImage& icon, bool usable);

/// Empties a filled image over so many seconds of game time.
Routine IEDrain(Handle<Image> bar, float seconds);

}  // namespace tg
