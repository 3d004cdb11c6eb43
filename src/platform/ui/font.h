#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/render/texture.h"

namespace tg {

enum class Typeface { body, figures, story };

/// Measures and draws the glyphs of the three typefaces. Measures are in ems and the same at every
/// size; pictures are made at the size of their use. A glyph is put in the room that the bake
/// leaves at the foot of an atlas page, so that it is drawn in one batch with the page's sprites,
/// or else on a page of the fonts' own.
class Fonts : public Tracked {
 public:
  /// What `Warm` makes of every size: the letters and digits, and the signs of a plain keyboard,
  /// the likeliest first.
  static constexpr std::u32string_view kCommonGlyphs =
      U"0123456789/%+-.,:etaoinsrhldcumfpgwybvkxjqzSTACMPBDRLEFHWGNIOKJVUYQZX!?'()\""
      U"#$&*;<=>@[\\]^_`{|}~ ";

  Fonts();
  ~Fonts() override;

  /// How far the pen moves over `glyph`, with the kerning against the one that follows.
  float Advance(Typeface face, char32_t glyph, char32_t following);

  /// A glyph `pixels` to the em, grown by `outline` pixels, on `page` if that is an atlas page with
  /// room left. Its boxes are in ems from the pen.
  const Sprite& Picture(Typeface face, char32_t glyph, int pixels, int outline,
                        const Sheet* page = nullptr);

  /// Draws ahead of their first use `also` at a size, and puts the common glyphs at that size in
  /// line for `DrawAhead`, so that the frame that first shows them has only to place them; first
  /// in line if `also` is empty, for a label that is empty is filled later. It does so only while a
  /// scene is being made, under its curtain or as the run's first: from the start of the run or the
  /// going of the last scene to the first glyph placed after. The run's first scene, which has no
  /// curtain to wait under, puts `also` in line too.
  void Warm(Typeface face, int pixels, int outline, std::u32string_view also = {});
  bool IsWarming() const { return loading; }

  /// Draws the glyphs in line for as long as `budget`, once a frame, so that those a board will
  /// show are ready when it opens and no frame pays much for them.
  void DrawAhead(std::chrono::microseconds budget);
  /// For `kAheadBudget`, or `kLoadingBudget` in the frame that makes a scene after another, under
  /// its curtain. The run's first scene is shown as soon as it can be.
  void DrawAhead() { DrawAhead(loading && replacing ? kLoadingBudget : kAheadBudget); }
  /// Whether glyphs are still in line.
  bool IsDrawingAhead() const { return !ahead.empty(); }
  /// What a frame spends on the glyphs in line, and what the frame that makes a scene, which
  /// waits for its pictures already, does.
  static constexpr std::chrono::microseconds kAheadBudget{2000}, kLoadingBudget{40'000};

  /// How many glyph pictures it has drawn, at every size.
  size_t Drawn() const { return made; }
  /// How many of them were drawn by the frame that first showed them, not ahead.
  size_t DrawnOnShowing() const { return madeOnShowing; }

 private:
  struct Face;
  struct Glyph;

  /// Rows of pictures filled from the top left, each picture's corner and size a multiple of a
  /// texel of the smallest copy, with an empty one between neighbours.
  struct Shelves {
    glm::ivec2 side{0};
    glm::ivec2 pen{0};
    int shelf = 0;  ///< The height of the row that is being filled.

    /// The top left corner of room for `size`, if there is any.
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  };

  /// Where glyphs go on one atlas page: the rows at its foot, or none if the bake left it none.
  struct Room {
    std::unique_ptr<Texture> pixels;
    Shelves shelves;
  };

  Face& Open(Typeface face, int pixels, int outline);
  Glyph& Draw(Typeface face, char32_t glyph, int pixels, int outline);
  Room& RoomOn(const Sheet& page);
  /// Lets go of the rooms on pages that go with their scene, which is going: a glyph that is shown
  /// on such a page again is placed there anew.
  void ForgetPassingRooms();
  /// Places the glyph on the page's room; false if it is full.
  bool Place(Glyph& glyph, const Sheet& page, Sprite& sprite);
  /// Places it on the fonts' own pages.
  void PlaceApart(Glyph& glyph, Sprite& sprite);

  std::unordered_map<int, std::unique_ptr<Face>> faces;
  std::unordered_map<const Sheet*, Room> rooms;
  std::vector<std::unique_ptr<Texture>> pages;
  Shelves apart;
  std::unordered_set<int> warmed;
  /// Glyphs of a size that are still to be drawn, from `next` on.
  struct Line {
    Typeface face;
    int pixels, outline;
    std::u32string glyphs;
    size_t next = 0;
  };
  /// First in line first, at each turn.
  std::vector<Line> ahead;
  int64_t aheadFrame = -1;
  bool loading = true, replacing = false;
  size_t made = 0, madeOnShowing = 0;
};

}  // namespace tg
