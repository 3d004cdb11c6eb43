#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/render/texture.h"

namespace tg {

enum class Typeface { body, figures, story };

/// Measures and draws the glyphs of the three typefaces. Measures are in ems and the same at every
/// size; pictures are made at the size of their use, in an atlas.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  /// How far the pen moves over `glyph`, with the kerning against the one that follows.
  float Advance(Typeface face, char32_t glyph, char32_t following);

  /// A glyph `pixels` to the em, grown by `outline` pixels. Its boxes are in ems from the pen.
  const Sprite& Picture(Typeface face, char32_t glyph, int pixels, int outline);

 private:
  struct Face;

  Face& Open(Typeface face, int pixels, int outline);
  /// Finds room in the atlas; that is its last page.
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unordered_map<int, std::unique_ptr<Face>> faces;
  std::vector<std::unique_ptr<Texture>> pages;
  glm::ivec2 pen{0};
  int shelf = 0;  ///< The height of the row of glyphs that is being filled.
};

}  // namespace tg
