#pragma once

#include "platform/base/math.h"

namespace tg {

/// How a picture's colours are changed as it is drawn.
struct Look {
  Color color = kWhite;  ///< What white becomes; its alpha fades the picture.
  Color dark = kBlack;   ///< What black becomes.
  float grey = 0;        ///< From 0, full colour, to 1, none.
  float brightness = 1;
  bool additive = false;  ///< Adds its light to what is behind it.
};

}  // namespace tg
