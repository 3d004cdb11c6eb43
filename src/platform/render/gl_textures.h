#pragma once

#include <unordered_map>

#include "platform/assets/sprite.h"
#include "platform/render/texture.h"

namespace tg {

/// The pictures that are on the graphics device.
class GlTextures {
 public:
  /// Loads the atlases, which stay.
  GlTextures();
  GlTextures(const GlTextures&) = delete;
  ~GlTextures();

  /// Binds the texture that a sprite lies on, brought up to date.
  void Bind(const Sprite& sprite);

  /// Frees the large pictures, and those made at run time that are gone.
  void DropPassing();

 private:
  struct Made {
    Handle<const Texture> source;
    unsigned name = 0;
  };

  void Bind(const Sheet& sheet);
  void Bind(const Texture& texture);

  std::unordered_map<const Sheet*, unsigned> sheets;
  std::unordered_map<const Texture*, Made> made;
};

}  // namespace tg
