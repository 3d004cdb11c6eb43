#pragma once

#include <string>
#include <vector>

#include "bake/cutout.h"
#include "bake/image.h"

namespace tg {

/// Sprites that share one texture, each ringed by copies of its edge so that neither filtering nor
/// two levels of mipmaps mix it with a neighbour.
struct AtlasPage {
  struct Entry {
    const Cutout* cutout;
    glm::ivec2 corner;  ///< Of its top left pixel.
  };

  std::string Key() const;
  Image Compose() const;

  glm::ivec2 pixels{0};
  std::vector<Entry> entries;
};

/// Fits the cutouts on as few pages as it can, each no larger than it need be.
std::vector<AtlasPage> PackAtlas(std::vector<const Cutout*> cutouts);

}  // namespace tg
