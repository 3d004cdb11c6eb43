/*
 * Follows text from its tags to its pixels: parsing into letters, wrapping and shrinking, kerning,
 * drawing, and the placing of glyph pictures on an atlas page. A last test measures how much of a
 * rect an image fills. Recorder takes the painter's place and keeps the sprites and the summed
 * area, so drawing is judged without a screen. Glyphs flattens parsed letters into a string, and
 * Label makes a Text whose words can be changed afterwards.
 */
#include "platform/ui/text.h"

#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "support/interface_test.h"

namespace tg {
namespace {

/// Keeps what it is given to draw.
struct Recorder : Painter {
  void Draw(const Sprite& source, const Quad& quad, const Look&) override {
    sources.push_back(&source);
    // Half the cross products of neighbouring corners add up to the quad's area, positive if the
    // corners run anticlockwise. A quad of 200 by 100 adds 20000, and one turned inside out would
    // subtract. A corner that isn't finite spoils the sum for good.
    for (int i = 0; i < 4; ++i) {
      const Vec2 a = quad.points[i], b = quad.points[(i + 1) % 4];
      area += (a.x * b.y - a.y * b.x) / 2;
    }
  }
  // Everything counts as visible, so nothing can be left out for being off the screen.
  bool Sees(const Box&) const override { return true; }
  float PixelsPerUnit() const override { return 60; }

  std::vector<const Sprite*> sources;
  float area = 0;
};

class TextTest : public InterfaceTest {
 protected:
  // The words go in through SetText and not the YAML, where characters such as '#' or a line break
  // would need quoting.
  Text& Label(const std::string& yaml, const std::string& text) {
    Text& label = *Add(yaml).Require<Text>();
    label.SetText(text);
    return label;
  }

  static std::u32string Glyphs(std::string_view text, bool tags = true) {
    std::u32string glyphs;
    // A sprite has no glyph to compare, so '@' marks its place.
    for (const Letter& letter : ParseText(text, tags))
      glyphs += letter.sprite ? U'@' : letter.glyph;
    return glyphs;
  }
};

TEST_F(TextTest, GoodTagsVanishAndAnythingElseStaysAsText) {
  // Closing tags vanish even with nothing open. An unknown tag, a colour that is too short, a size
  // that is nan or negative and a missing sprite stay as typed. The bytes ff and c3 don't make
  // whole UTF-8 characters, and each turns into '?'.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"<color=#ff0000>Größe</color> <sprite name=gem>", U"Größe @"},
      {"<color=green>(+3)</color></color></size>", U"(+3)"},
      {"1 < 2 <b>", U"1 < 2 <b>"},
      {"<color=#ff00>", U"<color=#ff00>"},
      {"<size=nan%><size=-5%>", U"<size=nan%><size=-5%>"},
      {"<sprite name=no_such>", U"<sprite name=no_such>"},
      {"a\xff\xc3", U"a??"},
  };
  for (const auto& [text, glyphs] : cases) EXPECT_TRUE(Glyphs(text) == glyphs) << text;
  EXPECT_TRUE(Glyphs("<size=50%>", false) == U"<size=50%>");
}

TEST_F(TextTest, TagsNest) {
  const std::vector<Letter> letters =
      ParseText("<color=#ff0000>a<size=150%><color=#000000>b</color>c</size></color>d", true);
  ASSERT_EQ(letters.size(), 4);
  // Closing a tag returns to the one around it: b is black, c is red again but still at 150%, and
  // d has neither colour nor scale.
  EXPECT_EQ(letters[1].color, kBlack);
  EXPECT_EQ(letters[2].color, kRed);
  EXPECT_EQ(letters[2].scale, 1.5f);
  EXPECT_TRUE(!letters[3].color && letters[3].scale == 1);
}

TEST_F(TextTest, WrapsThenShrinksThenOverflows) {
  Text& label = Label("{Rect: {size: [300, 140]}, Text: {size: 60, minSize: 30}}", "Lantern");
  EXPECT_FLOAT_EQ(label.Extent().y, 60);
  label.SetText("Lantern lantern");
  // Two lines: 60 for the one and 72 for the other. That fits into 140, so the size stays at 60.
  EXPECT_FLOAT_EQ(label.Extent().y, 132);
  // A single word has nowhere to break, so the size goes down instead, to minSize at the least.
  // Forty Ws are too wide even at 30 and stick out on one line.
  label.SetText("Lanternlighters");
  EXPECT_LT(label.Extent().y, 60);
  EXPECT_FALSE(label.Overflows());
  label.SetText(std::string(40, 'W'));
  EXPECT_FLOAT_EQ(label.Extent().y, 30);
  EXPECT_TRUE(label.Overflows());
}

TEST_F(TextTest, PairsAreKerned) {
  Text& label = Label("Text: {font: figures, size: 100}", "A");
  const auto width = [&](const char* text) {
    label.SetText(text);
    return label.Extent().x;
  };
  EXPECT_LT(width("AV"), width("A") + width("V") - 1);
}

TEST_F(TextTest, ATypewriterCountsLettersAndScalingReusesTheirPictures) {
  Text& label = Label("Text: {size: 40}", "<color=#ff0000>ñu</color>bes");
  EXPECT_EQ(label.LetterCount(), 5);
  // Only ñ and u are drawn. The tags are no letters, so they don't use up the count.
  label.visible = 2;
  Recorder small, large;
  label.Draw(small);
  large.state.transform = Affine::From({0, 0}, 0, Vec2(1.3f));
  label.Draw(large);
  EXPECT_EQ(small.sources.size(), 2);
  // Compares addresses: at 1.3 times the scale the label must draw from the very same sprites.
  EXPECT_EQ(small.sources, large.sources);
}

TEST_F(TextTest, AnyBytesCanBeDrawn) {
  Text& label = Label("{Rect: {size: 200}, Text: {outline: 4, shadow: 4}}", "");
  // Mixes extreme sizes, an emoji, an encoded surrogate, which is not valid UTF-8, and tags. The
  // random byte after each piece can break it or run into the next one.
  const std::string_view pieces[] = {
      "<size=400%>",  "<size=0.001%>",    "<", ">", "\n", " ", "\xf0\x9f\x98\x80",
      "\xed\xa0\x80", "<sprite name=gem>"};
  // The fixed seed gives the same texts in each run, so a failure can be repeated.
  RandomStream random(1);
  for (int round = 0; round < 200; ++round) {
    std::string text;
    for (int i = 0; i < 12; ++i) {
      text += pieces[random.Int(0, std::size(pieces))];
      text += static_cast<char>(random.Int(0, 256));
    }
    label.SetText(text);
    Recorder recorder;
    label.Draw(recorder);
    ASSERT_TRUE(std::isfinite(recorder.area)) << text;
  }
}

TEST_F(TextTest, GlyphsOnAnAtlasPageLieInItsRoomApartFromEachOtherWithTheirOwnPixels) {
  Fonts& fonts = PerRun<Fonts>();
  const Sheet& page = *GetSprite("white").sheet;
  const Texture* room = nullptr;
  // Collects the rects of all sizes and glyphs, so each new one is held against all those before
  // it.
  std::vector<std::pair<glm::ivec2, glm::ivec2>> taken;
  for (const auto& [pixels, outline] : {std::pair(18, 0), {40, 0}, {40, 3}, {96, 6}}) {
    for (const char32_t glyph : std::u32string_view(U"Wgj1.@")) {
      const Sprite& placed = fonts.Picture(Typeface::figures, glyph, pixels, outline, &page);
      // The same picture without a page, from the fonts' own texture. It serves as the model for
      // the quad and the pixels of the placed one.
      const Sprite& apart = fonts.Picture(Typeface::figures, glyph, pixels, outline);
      ASSERT_EQ(placed.sheet, &page);
      ASSERT_NE(placed.texture, nullptr);
      if (!room) room = placed.texture;
      EXPECT_EQ(placed.texture, room);
      EXPECT_EQ(apart.sheet, nullptr);
      EXPECT_EQ(placed.quad.min, apart.quad.min);
      EXPECT_EQ(placed.quad.max, apart.quad.max);

      // In pixels of the page and of the fonts' own page, from the top left.
      const glm::ivec2 min = glm::round(Vec2(placed.uvMin.x, placed.uvMax.y) * Vec2(page.pixels));
      // Rows count downwards from the top, and the upper edge of a picture carries uvMax.y. That
      // is why min takes uvMax.y and max takes uvMin.y.
      const glm::ivec2 max = glm::round(Vec2(placed.uvMax.x, placed.uvMin.y) * Vec2(page.pixels));
      const glm::ivec2 from =
          glm::round(Vec2(apart.uvMin.x, apart.uvMax.y) * Vec2(apart.texture->Size()));
      // The room is a texture of its own that covers the foot of the page from the left edge. Row
      // top of the page is row 0 of the room.
      const int top = page.pixels.y - room->Size().y;
      EXPECT_EQ(min % 4, glm::ivec2(0));
      // The first four rows of the room stay empty too, which keeps glyphs away from what lies
      // above it.
      EXPECT_GE(min.y, top + 4);
      EXPECT_LE(max.x, page.pixels.x);
      EXPECT_LE(max.y, page.pixels.y);
      for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
          const glm::ivec2 there = from + glm::ivec2(x, y) - min;
          ASSERT_EQ(room->Pixels()[size_t(y - top) * room->Size().x + x],
                    apart.texture->Pixels()[size_t(there.y) * apart.texture->Size().x + there.x]);
        }
      }
      // A texel of the smallest copy, four pixels, stays empty between any two.
      for (const auto& [otherMin, otherMax] : taken) {
        // Two rects are apart if on either axis one ends at least 4 before the other begins: with
        // max.x at 20, an otherMin.x of 24 will do and 23 won't.
        const bool clear = glm::any(glm::lessThanEqual(max + 4, otherMin)) ||
                           glm::any(glm::lessThanEqual(otherMax + 4, min));
        EXPECT_TRUE(clear) << fmt::format("{} {} against {} {}", min.x, min.y, otherMin.x,
                                          otherMin.y);
      }
      taken.emplace_back(min, max);
    }
  }
  // The field's page has no room.
  EXPECT_EQ(fonts.Picture(Typeface::figures, 'W', 18, 0, GetSprite("scenery/amber").sheet).sheet,
            nullptr);
}

using ImageTest = InterfaceTest;

TEST_F(ImageTest, AFillCoversItsShareOfTheRect) {
  for (const char* from : {"left", "right", "bottom", "top", "radial"}) {
    // Doubled braces come out of fmt as single ones; the bare pair takes the side.
    Image& image =
        *Add(fmt::format("{{Rect: {{size: [200, 100]}}, Image: {{fillFrom: {}}}}}", from))
             .Require<Image>();
    for (const float fill : {0.f, 0.375f, 1.f}) {
      Recorder recorder;
      image.fill = fill;
      image.Draw(recorder);
      // The share is one of area: 0.375 of 200 by 100 is 7500 from whichever side it starts,
      // radial included. Quads that overlapped or were turned over would miss that sum.
      EXPECT_NEAR(recorder.area, 20000 * fill, 1) << from;
    }
  }
}

}  // namespace
}  // namespace tg
