/*
 * Flows a label's letters into its rect and draws them in up to three passes. Letters is the gate
 * to the layout: it parses the text and calls Flow at falling sizes until the result fits Room,
 * then keeps that until the text or the room changes. Extent, and through it Arrange and
 * LetterBox, goes by way of it. DrawLetters reads the stored letters directly, so Draw has to call
 * LetterBox first.
 */
#include "platform/ui/text.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace tg {
namespace {

constexpr Color kInk = Color::FromRgb(0x2b1d26);
constexpr float kShadowAlpha = 0.45f;
constexpr float kEndless = 1e9f;
// In ems.
constexpr float kCapitalHeight = 0.72f, kSpriteSide = 1.15f, kOutlineDrop = 0.03f;

/// Few sizes are made, each at least as sharp as the screen shows it.
int PixelsFor(float wanted) {
  // Rounds up to a multiple of the step: 33 gives 36, and 70 gives 80. Above 256 a glyph is
  // stretched instead.
  const int step = wanted <= 32 ? 2 : wanted <= 64 ? 4 : 16;
  return std::clamp(static_cast<int>(std::ceil(wanted / step)) * step, 8, 256);
}

}  // namespace

void Text::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Optional("text", text);
  fields.Optional("font", font);
  fields.Optional("size", size);
  fields.Optional("minSize", minSize);
  fields.Optional("outline", outline);
  fields.Optional("shadow", shadow);
  fields.Optional("lineSpacing", lineSpacing);
  fields.Optional("align", align);
  fields.Optional("wrap", wrap);
  fields.Optional("plain", plain);
  fields.Optional("fit", fit);
}

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  flowedIn.reset();
}

void Text::SetPlainText(std::string value) {
  // The same text reads differently once tags are off, and SetText returns early on equal text, so
  // the layout has to be dropped here.
  if (!std::exchange(plain, true)) flowedIn.reset();
  SetText(std::move(value));
}

Vec2 Text::Extent() {
  Letters();
  return extent;
}

// Half a unit of slack keeps rounding from counting as overflow.
bool Text::Overflows() { return glm::any(glm::greaterThan(Extent(), Room() + 0.5f)); }

void Text::Arrange(Rect& rect) {
  if (fit == Rect::Stretch::x || fit == Rect::Stretch::both) rect.size.x = Extent().x;
  if (fit == Rect::Stretch::y || fit == Rect::Stretch::both) rect.size.y = Extent().y;
}

Vec2 Text::Room() const {
  const Rect* rect = Get<Rect>();
  if (!rect || fit == Rect::Stretch::both) return Vec2(kEndless);
  // An axis that takes the text's size sets no limit. Otherwise the size that Arrange writes would
  // come back as the room and set off another flow.
  return {fit == Rect::Stretch::x ? kEndless : rect->size.x,
          fit == Rect::Stretch::y ? kEndless : rect->size.y};
}

const std::vector<Text::Placed>& Text::Letters() {
  const Vec2 room = Room();
  // Stores the new room while comparing it with the old one; an empty value never matches, which
  // is how SetText forces a new flow.
  if (std::exchange(flowedIn, room) == room) return letters;
  letters.clear();
  for (const Letter& letter : ParseText(text, !plain)) letters.push_back({letter});
  // With the default sizes it tries 36, 33.84, about 31.8 and at last 30, which is kept even if it
  // doesn't fit.
  for (shownSize = size;; shownSize = std::max(minSize, shownSize * 0.94f)) {
    Flow(shownSize, wrap ? room.x : kEndless);
    if (shownSize <= minSize || (extent.x <= room.x && extent.y <= room.y)) return letters;
  }
}

float Text::Width(size_t index, float em) const {
  const Placed& letter = letters[index];
  const char32_t following = index + 1 < letters.size() ? letters[index + 1].glyph : 0;
  if (letter.glyph == '\n') return 0;
  return em * letter.scale *
         (letter.sprite ? kSpriteSide : PerRun<Fonts>().Advance(font, letter.glyph, following));
}

void Text::Flow(float em, float width) {
  struct Line {
    size_t begin, end;
    float width;
  };
  std::vector<Line> lines;
  extent = Vec2(0);
  for (size_t begin = 0; begin < letters.size();) {
    Line line{begin, begin, 0};
    std::optional<Line> atLastSpace;
    for (; line.end < letters.size() && letters[line.end].glyph != '\n'; ++line.end) {
      // Remembers the line as it was before this space, so that going back to it leaves out the
      // space and its width.
      if (letters[line.end].glyph == ' ') atLastSpace = line;
      letters[line.end].pen.x = line.width;
      line.width += Width(line.end, em);
      // A word with no space before it on its line runs over the width. That widens the extent,
      // which makes Letters try a smaller size.
      if (line.width <= width || !atLastSpace) continue;
      line = *atLastSpace;
      break;
    }
    // An empty line counts as scale 1, or it would have no height.
    float scale = line.end == begin ? 1 : 0;
    for (size_t i = begin; i < line.end; ++i) scale = std::max(scale, letters[i].scale);
    // Capitals are centred on their line. A single line is only as tall as its em.
    const float gap = lines.empty() ? 0 : em * scale * (lineSpacing - 1);
    // At scale 1 the baseline lies 0.86 em below the top of the line, so a capital of 0.72 em has
    // 0.14 em free above and below.
    const float baseline = extent.y + gap + em * scale * (1 + kCapitalHeight) / 2;
    for (size_t i = begin; i < line.end; ++i) letters[i].pen.y = -baseline;
    extent = {std::max(extent.x, line.width), extent.y + gap + em * scale};
    lines.push_back(line);
    // Steps over the space or line break that ended the line. A break at the very end of the text
    // therefore opens no further line.
    begin = line.end + 1;
  }
  // The widest line is known only now. With an align.x of 0.5, a line of 60 in an extent of 100
  // moves 20 to the right.
  for (const Line& line : lines) {
    for (size_t i = line.begin; i < line.end; ++i)
      letters[i].pen.x += (extent.x - line.width) * align.x;
  }
}

Box Text::LetterBox() {
  const Rect* rect = Get<Rect>();
  const Box box = rect ? rect->LocalBox() : Box{};
  // Text larger than its rect makes the difference negative, so centred text sticks out equally on
  // both sides.
  const Vec2 min = box.min + (box.Size() - Extent()) * Vec2(align);
  return {min, min + extent};
}

std::pair<int, int> Text::GlyphSize(float em, float pixelsPerArtUnit) const {
  const int pixels = PixelsFor(em * pixelsPerArtUnit);
  return {pixels,
          outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / size * pixels))) : 0};
}

void Text::WarmScene() {
  for (Text* label : Scene::Root().AllInChildren<Text>()) label->Warm();
}

void Text::Warm() {
  const Camera* camera = Camera::Showing(Owner());
  if (!camera || !PerRun<Fonts>().IsWarming()) return;
  const float pixelsPerArtUnit = camera->Pixels().y / camera->View().Size().y / kArtUnits;
  std::u32string own;
  for (const Placed& letter : Letters()) {
    if (std::ranges::find(own, letter.glyph) == own.end()) own.push_back(letter.glyph);
  }
  // Its own size too, which a label that is empty until its board fills it, or whose rect is laid
  // out only when its board opens, will show.
  std::vector<float> ems = {size, shownSize};
  for (const Placed& letter : letters) ems.push_back(shownSize * letter.scale);
  std::vector<std::pair<int, int>> sizes;
  for (const float em : ems) {
    const std::pair<int, int> sized = GlyphSize(em, pixelsPerArtUnit);
    if (std::ranges::find(sizes, sized) != sizes.end()) continue;
    sizes.push_back(sized);
    // The face pass needs the plain glyphs even where there is an outline, so both kinds are
    // warmed.
    PerRun<Fonts>().Warm(font, sized.first, 0, own);
    if (sized.second > 0) PerRun<Fonts>().Warm(font, sized.first, sized.second, own);
  }
}

void Text::Draw(Painter& painter) {
  Fonts& fonts = PerRun<Fonts>();
  if (fonts.IsWarming()) WarmScene();
  fonts.DrawAhead();
  const Box box = LetterBox();
  if (!painter.Sees(box)) return;
  const Vec2 corner(box.min.x, box.max.y);
  // All its glyphs go on one page, that of what lies under it, so as to share its batch.
  const Sheet* page = painter.PageUnder(box);
  // Each pass covers the whole label before the next begins, so that no letter's shadow or outline
  // falls on its neighbour's face.
  if (shadow > 0) DrawLetters(painter, corner - Vec2(0, shadow), Pass::shadow, page);
  if (outline > 0) DrawLetters(painter, corner, Pass::outline, page);
  DrawLetters(painter, corner, Pass::face, page);
}

void Text::DrawLetters(Painter& painter, Vec2 corner, Pass pass, const Sheet* page) {
  // The shadow of an outlined label is cast by the grown glyphs, so it matches the outline.
  const bool grown = pass != Pass::face && outline > 0;
  // By the screen alone, so that a label that springs or bumps is not made anew at every step.
  const float pixelsPerArtUnit = painter.PixelsPerUnit() / kArtUnits;
  Look style = look;
  // Letters not yet shown keep their places, so the text doesn't shift as a typewriter goes on. A
  // negative count shows none.
  for (const Placed& letter :
       std::span(letters).first(std::min<size_t>(std::max(visible, 0), letters.size()))) {
    const float em = shownSize * letter.scale;
    const Vec2 pen = corner + letter.pen;
    if (letter.sprite && pass == Pass::face) {
      const Vec2 centre = pen + Vec2(kSpriteSide, kCapitalHeight) * em / 2.f,
                 half(kSpriteSide * em / 2);
      // White keeps the picture's own colours, and only the label's opacity applies.
      style.color = kWhite.WithAlpha(look.color.a);
      painter.DrawPart(*letter.sprite, letter.sprite->frame, {centre - half, centre + half}, style);
    }
    // Pictures have glyph 0, so they stop here along with spaces and line breaks.
    if (letter.glyph <= ' ') continue;

    const auto [pixels, outlined] = GlyphSize(em, pixelsPerArtUnit);
    const Sprite& picture =
        PerRun<Fonts>().Picture(font, letter.glyph, pixels, grown ? outlined : 0, page);
    const Color ink = kInk.WithAlpha(pass == Pass::shadow ? kShadowAlpha : 1);
    // The label's alpha is taken out here because the next line multiplies it in; a label at 0.5
    // would otherwise show at 0.25.
    const Color color = pass == Pass::face ? letter.color.value_or(look.color.WithAlpha(1)) : ink;
    style.color = color.WithAlpha(color.a * look.color.a);
    const Vec2 drop(0, grown ? kOutlineDrop * em : 0);
    if (picture.texture) painter.Draw(picture, Affine::From(pen - drop, 0, Vec2(em)), style);
  }
}

}  // namespace tg
