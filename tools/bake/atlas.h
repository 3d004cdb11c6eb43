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
  /// The first row of the room left empty below the sprites, for pictures that the game makes as
  /// it runs; the page's height when it keeps none.
  int roomTop = 0;
};

/// Fits the cutouts on as few pages as it can, each no larger than it need be. Pages that keep a
/// room are of the largest width, with `kRoom` rows of it, or at least `kLeastRoom` where the
/// largest page has no more.
std::vector<AtlasPage> PackAtlas(std::vector<const Cutout*> cutouts, bool keepRoom = false);

/// The side of the largest page.
inline constexpr int kPageSide = 4096;
inline constexpr int kLeastRoom = 192;
inline constexpr int kRoom = 256;

}  // namespace tg
