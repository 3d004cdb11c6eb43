#pragma once

#include <limits>
#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/font.h"
#include "platform/ui/rect.h"
#include "platform/ui/rich_text.h"

namespace tg {

/// A label. It wraps within its rect and shrinks until it fits there; without a rect it is as large
/// as it needs to be. A colour tag replaces the label's colour.
class Text : public Renderer, public IArranger {
 public:
  Text() { look.color = Color::FromRgb(0xfff6e0); }

  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;
  void Arrange(Rect& rect) override;

  /// Draws ahead of their first use the common glyphs and its own, at the sizes at which the
  /// camera that shows it would show them now.
  void Warm();
  /// Warms every label of the scene, shown or not: the first label drawn after a scene has been
  /// made does so, while the curtain is closed, so that no board that opens later waits for glyphs.
  static void WarmScene();

  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  /// For what players have written: from now on, tags show as they are.
  void SetPlainText(std::string value);

  int LetterCount() { return Letters().size(); }
  Vec2 Extent();
  /// Where the letters lie in its object's own space.
  Box LetterBox();
  /// Whether it is too large for its rect even at its smallest size.
  bool Overflows();

  /// How many letters show, for a typewriter.
  int visible = std::numeric_limits<int>::max();

 private:
  enum class Pass { shadow, outline, face };

  struct Placed : Letter {
    Vec2 pen{0};  ///< From the top left corner of the whole text.
  };

  /// The letters in their places, which are worked out again when the text or the room has changed.
  const std::vector<Placed>& Letters();
  Vec2 Room() const;
  void Flow(float em, float width);
  float Width(size_t index, float em) const;
  void DrawLetters(Painter& painter, Vec2 corner, Pass pass, const Sheet* page);
  /// The pixels to the em of a letter `em` art units tall, on a screen of so many pixels to the
  /// art unit; and how many its outline adds, if it has one.
  std::pair<int, int> GlyphSize(float em, float pixelsPerArtUnit) const;

  std::string text;
  Typeface font = Typeface::body;
  float size = 36, minSize = 30;
  float outline = 0;  ///< The thickness of an ink line around the letters.
  float shadow = 0;   ///< How far below the letters their shadow falls.
  float lineSpacing = 1.2f;
  Alignment align;
  bool wrap = true, plain = false;
  Rect::Stretch fit = Rect::Stretch::none;  ///< The axes on which its rect takes the text's size.

  std::vector<Placed> letters;
  std::optional<Vec2> flowedIn;
  Vec2 extent{0};
  float shownSize = 0;
};

}  // namespace tg
