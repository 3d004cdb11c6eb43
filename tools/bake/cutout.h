#pragma once

#include <string>
#include <vector>

#include "bake/bakery.h"
#include "platform/base/math.h"

namespace tg {

/// One sprite as it comes out of an SVG file, before it has a place on a sheet. Its measures mean
/// what those of `Sprite` do.
struct Cutout {
  struct Measures {
    Box frame, quad;
    glm::vec4 slice{0};
    Vec2 joint{0};
    glm::ivec2 pixels{0};
  };

  std::string Name() const { return part.empty() ? drawing : drawing + "/" + part; }

  std::string drawing;
  std::string part;  ///< Empty unless the drawing is in parts.
  std::string key;   ///< Changes whenever the pixels do.
  Measures measures;
  std::string qoi;
};

/// Whether a sprite of this name belongs to the interface, as opposed to the battlefield.
bool IsInterfaceArt(std::string_view name);

/// The sprite of the drawing `name` ("scenery/oak"), or its parts from back to front.
std::vector<Cutout> CutOut(const Bakery& bakery, const std::string& name);

}  // namespace tg
