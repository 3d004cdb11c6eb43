#pragma once

#include <string>
#include <vector>

#include "bake/sound/wave.h"

namespace tg {

/// A wordless cry, made as a throat makes it: a buzz passed through the resonances of a mouth.
struct Voice {
  /// One letter for each equal stretch of time: the vowels a e i o u, y (the "uh" of a grunt), the
  /// hums r l m, h for a breath and - for a stop.
  std::string letters;
  float seconds = 0;
  std::vector<float> pitch;  ///< In hertz, evenly spaced over the cry.
  float size = 1;            ///< Of the head: 1 for a man, 0.85 for a woman, 2 for a giant.
  float rough = 0;           ///< From a clear tone at 0 to a growl at 1.
  float breath = 0;
};

Wave Utter(const Voice& voice);

}  // namespace tg
