#include <chrono>
#include <thread>

#include "platform/base/temp_folder.h"
#include "platform/engine/window.h"
#include "platform/render/camera.h"
#include "platform/render/gl_painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace tg {
namespace {

MATCHER_P(IsColor, rgb, fmt::format("is about {:06x}", rgb)) {
  *result_listener << fmt::format("which is {:06x}", arg);
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(int(arg >> shift & 255) - int(rgb >> shift & 255)) <= 2;
  });
}

uint32_t SwapRedAndBlue(uint32_t color) { return __builtin_bswap32(color) >> 8; }

/// Real drawing on a black screen that shows the world from -5 to 5 both ways.
class DrawingTest : public GameTest {
 protected:
  DrawingTest() { Screen::SetSize({100, 100}); }

  static SpriteRenderer& Square(const std::string& color, Vec3 position = Vec3(0),
                                Object* parent = nullptr) {
    Object& object =
        Spawn("SpriteRenderer: {sprite: white, size: 2, color: " + color + "}", parent);
    object.SetLocalPosition(position);
    return *object.Get<SpriteRenderer>();
  }

  static void Fill(Texture& texture, int row, uint32_t rgb) {
    std::ranges::fill(texture.Row(row), SwapRedAndBlue(rgb) | 0xff000000);
  }

  /// A square that shows a picture of 64 rows, red and blue by turns, from `sheet`, which it
  /// writes.
  static SpriteRenderer& Stripes(Sheet& sheet, Sprite& sprite) {
    Texture stripes({64, 64});
    for (int row = 0; row < 64; ++row) Fill(stripes, row, row % 2 ? 0x0000ff : 0xff0000);
    sheet.pixels = stripes.Size();
    EXPECT_TRUE(stripes.SavePng(sheet.file));
    sprite = stripes.ToSprite();
    sprite.texture = nullptr;
    sprite.sheet = &sheet;
    SpriteRenderer& picture = Square("ffffff");
    picture.sprite = &sprite;
    return picture;
  }

  uint32_t ColorAt(Vec2 world = Vec2(0)) {
    Step();
    const auto picture = window.GetPainter().DrawToTexture();
    const glm::ivec2 pixel = camera->WorldToScreen(world), size = picture->Size();
    return SwapRedAndBlue(picture->Pixels()[(size.y - 1 - pixel.y) * size.x + pixel.x]);
  }

  Window window{"test", Window::Kind::offscreen};
  Camera* camera = Spawn("Camera: {}").Get<Camera>();
};

TEST_F(DrawingTest, SortsByOrderThenDepthThenHierarchyAndAGroupAsOne) {
  SpriteRenderer& red = Square("ff0000");
  SpriteRenderer& green = Square("00ff00");
  EXPECT_THAT(ColorAt(), IsColor(0x00ff00));
  green.Owner().SetPosition(Vec3(0, 0, 1));
  EXPECT_THAT(ColorAt(), IsColor(0xff0000));
  green.order = 2;
  EXPECT_THAT(ColorAt(), IsColor(0x00ff00));

  Object& group = Spawn("SortingGroup: {order: 1}");
  Square("ffffff", {0, 0, -9}, &group).order = 9;
  Square("0000ff", {0, 0, 9}, &group);
  EXPECT_THAT(ColorAt(), IsColor(0x00ff00));
  green.Owner().SetActive(false);
  EXPECT_THAT(ColorAt(), IsColor(0x0000ff));
  red.order = 2;
  EXPECT_THAT(ColorAt(), IsColor(0xff0000));
}

TEST_F(DrawingTest, ALookChangesTheColours) {
  camera->background = Color::FromRgb(0x000040);
  Texture orange({1, 1});
  Fill(orange, 0, 0xff8000);
  const Sprite sprite = orange.ToSprite();
  SpriteRenderer& square = Square("ffffff");
  square.sprite = &sprite;

  const std::pair<Look, int> cases[] = {
      {{}, 0xff8000},
      {{.color = Color::FromRgb(0x80ffff)}, 0x808000},
      {{.color = kWhite.WithAlpha(0.5f)}, 0x804020},
      {{.dark = kWhite}, 0xffffff},
      {{.color = kWhite.WithAlpha(0.5f), .dark = kWhite}, 0x8080a0},
      {{.grey = 1}, 0x989898},
      {{.brightness = 0.5f}, 0x804000},
      {{.additive = true}, 0xff8040},
  };
  for (const auto& [look, expected] : cases) {
    square.look = look;
    EXPECT_THAT(ColorAt(), IsColor(expected));
  }
}

TEST_F(DrawingTest, NestedGroupsClipAndFadeOnlyWhatIsWithinThem) {
  Object& outer = Spawn("{position: [1, 1], Rect: {size: [4, 4]}, Mask: {alpha: 0.5}}");
  Object& inner = Spawn("{position: [2, 0], Rect: {size: [4, 2]}, Mask: {alpha: 0.5}}", &outer);
  Square("ffffff", Vec3(0), &inner).size = Vec2(20);
  Square("ff0000", {-3, -3, 0});

  EXPECT_THAT(ColorAt({1.2, 0.2}), IsColor(0x404040));
  EXPECT_THAT(ColorAt({2.8, 1.8}), IsColor(0x404040));
  for (const Vec2 outside : {Vec2(0.8, 1), Vec2(3.2, 1), Vec2(2, -0.2), Vec2(2, 2.2)}) {
    EXPECT_THAT(ColorAt(outside), IsColor(0));
  }
  EXPECT_THAT(ColorAt({-3, -3}), IsColor(0xff0000));
}

TEST_F(DrawingTest, OnlyAnotherTextureInViewOrAFullBufferBreaksABatch) {
  for (int i = 0; i < 100; ++i) Square("102030").look = {.grey = i / 100.f, .additive = i % 2 == 0};
  const Texture texture({1, 1});
  const Sprite sprite = texture.ToSprite();
  SpriteRenderer& other = Square("ffffff", {20, 0, 0});
  other.sprite = &sprite;
  Square("ffffff");
  EXPECT_EQ(window.Draw(), 1);
  other.Owner().SetPosition(Vec2(0));
  EXPECT_EQ(window.Draw(), 3);

  for (int i = 0; i < 5000; ++i) Square("ff0000");
  Square("00ff00");
  EXPECT_EQ(window.Draw(), 4);
  EXPECT_THAT(ColorAt(), IsColor(0x00ff00));
}

TEST_F(DrawingTest, AQuadJoinsAnEarlierBatchOfItsKindUnlessWhatCameBetweenLiesUnderIt) {
  Texture blue({1, 1});
  Fill(blue, 0, 0x0000ff);
  const Sprite sprite = blue.ToSprite();
  Square("ff0000", {-3, 0, 0});
  Square("ffffff").sprite = &sprite;
  SpriteRenderer& green = Square("00ff00", {3, 0, 0});
  Square("ffff00", {0, 3, 0});
  EXPECT_EQ(window.Draw(), 2);
  for (const auto& [place, color] :
       {std::pair(Vec2(-3, 0), 0xff0000), {Vec2(0), 0x0000ff}, {Vec2(3, 0), 0x00ff00}}) {
    EXPECT_THAT(ColorAt(place), IsColor(color));
  }

  // Over the blue square, green must come after it, and yellow, which follows, after green.
  green.Owner().SetPosition(Vec2(1.5f, 0));
  Square("ffff00", {3, 0, 0});
  EXPECT_EQ(window.Draw(), 3);
  EXPECT_THAT(ColorAt({0.8f, 0}), IsColor(0x00ff00));
  EXPECT_THAT(ColorAt({2.8f, 0}), IsColor(0xffff00));
  EXPECT_THAT(ColorAt({-0.8f, 0}), IsColor(0x0000ff));
}

TEST_F(DrawingTest, ATextureShowsUprightFollowsItsChangesAndRolls) {
  Texture texture({1, 8});
  for (int row = 0; row < 8; ++row) Fill(texture, row, row < 4 ? 0xff0000 : 0x0000ff);
  const Sprite sprite = texture.ToSprite();
  SpriteRenderer& square = Square("ffffff");
  square.sprite = &sprite;
  const Vec2 top(0, 0.5), bottom(0, -0.5);
  EXPECT_THAT(ColorAt(bottom), IsColor(0x0000ff));

  for (int row = 4; row < 8; ++row) Fill(texture, row, 0x00ff00);
  EXPECT_THAT(ColorAt(top), IsColor(0xff0000));
  EXPECT_THAT(ColorAt(bottom), IsColor(0x00ff00));

  square.textureOffset = {0, -1.5};
  EXPECT_THAT(ColorAt(top), IsColor(0x00ff00));
  EXPECT_THAT(ColorAt(bottom), IsColor(0xff0000));
}

TEST_F(DrawingTest, NineSliceBordersKeepTheirWidth) {
  Texture texture({300, 300});
  for (int row = 0; row < 300; ++row) Fill(texture, row, row < 100 ? 0xff0000 : 0x0000ff);
  Sprite sprite = texture.ToSprite();
  sprite.slice = glm::vec4(100);
  SpriteRenderer& panel = Square("ffffff");
  panel.sprite = &sprite;
  panel.size = Vec2(8);
  EXPECT_THAT(ColorAt({0, 3.2}), IsColor(0xff0000));
  EXPECT_THAT(ColorAt({0, 2.8}), IsColor(0x0000ff));
}

// A large picture drawn small goes to the device without its whole-sized level, which shows only
// once it is drawn larger, and then at once: it is never shown blurred for want of it.
TEST_F(DrawingTest, ALargePictureDrawnSmallShowsItsFullDetailWhenDrawnLarge) {
  const TempFolder folder;
  Sheet sheet{.file = folder.Path() / "stripes.png"};
  Sprite sprite;
  SpriteRenderer& picture = Stripes(sheet, sprite);

  // The screen has ten pixels to a unit, so these are half and whole size, and the rows of the
  // picture meet those of the screen.
  const Vec2 oneRow(0, 0.05f), theNext(0, 0.15f);
  for (const float size : {3.2f, 6.4f, 3.2f}) {
    SCOPED_TRACE(size);
    picture.size = Vec2(size);
    if (size < 6) {
      EXPECT_THAT(ColorAt(oneRow), IsColor(0x800080));
    } else {
      EXPECT_THAT((std::array{ColorAt(oneRow), ColorAt(theNext)}),
                  testing::UnorderedElementsAre(IsColor(0xff0000), IsColor(0x0000ff)));
    }
  }
}

// So does a page of an atlas that keeps no room for glyphs. Drawn large in the first frames of a
// scene, which its curtain hides, it gets its whole at once; later, as when the player zooms in, it
// is drawn from its smaller copies until its whole has come, a few frames on.
TEST_F(DrawingTest, APageDrawnSmallGetsItsWholeWhenDrawnLarge) {
  const TempFolder folder;
  for (const bool later : {false, true}) {
    SCOPED_TRACE(later ? "later" : "in the first frames");
    Sheet sheet{
        .file = folder.Path() / fmt::format("page{}.png", later), .atlas = true, .kept = true};
    Sprite sprite;
    SpriteRenderer& picture = Stripes(sheet, sprite);
    GlTextures& textures = window.GetPainter().Textures();
    const auto frame = [&] {
      textures.Advance(std::chrono::steady_clock::now() + std::chrono::milliseconds(5));
    };
    const Vec2 oneRow(0, 0.05f), theNext(0, 0.15f);
    const auto striped = [&] { return ColorAt(oneRow) != ColorAt(theNext); };

    textures.DropPassing();
    picture.size = Vec2(3.2f);
    EXPECT_THAT(ColorAt(oneRow), IsColor(0x800080));
    for (int i = 0; later && i < 10; ++i) frame();
    picture.size = Vec2(6.4f);
    // Later, its copies may show for a frame or two, but never nothing.
    const uint32_t first = ColorAt(oneRow);
    EXPECT_THAT(first, testing::AnyOf(IsColor(0xff0000), IsColor(0x0000ff),
                                      later ? IsColor(0x800080) : IsColor(0xff0000)));
    for (int i = 0; i < 400 && !striped(); ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(striped());
    picture.Owner().Destroy();
  }
}

TEST_F(DrawingTest, ACameraWithATargetDrawsThereAndNotOnTheScreen) {
  Texture target({32, 16});
  Object& far = Spawn("{position: [50, 0], Camera: {size: 2, order: -1, background: 0000ff}}");
  far.Get<Camera>()->target = &target;
  Square("ff0000", {53, 1, 0});
  const Sprite sprite = target.ToSprite();
  SpriteRenderer& monitor = Square("ffffff");
  monitor.sprite = &sprite;
  monitor.size = Vec2(8, 4);

  // Of the same kind as the far square, but on the screen: it must not join the far view's batch.
  Square("00ff00", {-3, -4, 0});

  EXPECT_THAT(ColorAt({3, 1}), IsColor(0xff0000));
  EXPECT_THAT(ColorAt({3, -1}), IsColor(0x0000ff));
  EXPECT_THAT(ColorAt({4.5, 3}), IsColor(0));
  EXPECT_THAT(ColorAt({-3, -4}), IsColor(0x00ff00));
  EXPECT_EQ(Camera::Showing(monitor.Owner()), camera);
}

TEST_F(DrawingTest, AFrameIsDrawnOnlyWhenItWouldNotDrawJustWhatWasDrawn) {
  Texture texture({1, 1});
  Fill(texture, 0, 0x0000ff);
  const Sprite picture = texture.ToSprite();
  Object& mask = Spawn("{position: [-2, 0], Rect: {size: [2, 2]}, Mask: {}}");
  SpriteRenderer& masked = Square("ffffff", Vec3(0), &mask);
  masked.size = Vec2(4);
  SpriteRenderer& red = Square("ff0000", {2, 0, 0});
  SpriteRenderer& blue = Square("ffffff", {3, 0, 0});
  blue.sprite = &picture;
  Texture target({16, 16});
  Object& far = Spawn("{position: [50, 0], Camera: {size: 2, order: -1}}");
  far.Get<Camera>()->target = &target;
  SpriteRenderer& seenFar = Square("ffffff", {50, 0, 0});
  const Sprite monitor = target.ToSprite();
  Square("ffffff", {0, 3, 0}).sprite = &monitor;

  GlPainter& painter = window.GetPainter();
  const auto drawn = [&] {
    Step();
    return painter.DrawChangedScene();
  };
  EXPECT_TRUE(drawn());
  EXPECT_FALSE(drawn());
  EXPECT_FALSE(drawn());

  // A pixel of the screen is a tenth of a unit.
  const std::pair<std::string, std::function<void()>> changes[] = {
      {"a quad moved by a pixel", [&] { red.Owner().SetPosition(Vec2(2.1f, 0)); }},
      {"a colour", [&] { red.look.color = Color::FromRgb(0xff0001); }},
      {"a fade", [&] { red.look.color.a = 0.99f; }},
      {"a look", [&] { red.look.additive = true; }},
      {"a clip alone", [&] { mask.Get<Rect>()->size = Vec2(2.1f, 2); }},
      {"the order", [&] { red.order = -1; }},
      {"the sheet", [&] { red.sprite = &picture; }},
      {"a row of a texture", [&] { Fill(texture, 0, 0x00ff00); }},
      {"what a camera with a target sees", [&] { seenFar.look.color = kBlack; }},
      {"a background", [&] { camera->background = Color::FromRgb(0x000001); }},
      {"the size of the screen",
       [&] {
         Screen::SetSize({101, 100});
       }},
      {"a lost picture", [&] { painter.ForgetDrawn(); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_TRUE(drawn()) << change;
    EXPECT_FALSE(drawn()) << change;
  }

  // The headless player draws every frame, and the window's picture is then another's. A picture
  // asked for is drawn aside, and leaves the window's as it was.
  EXPECT_GT(window.Draw(), 0);
  EXPECT_TRUE(drawn());
  EXPECT_THAT(ColorAt({3, 0}), IsColor(0x00ff00));
  EXPECT_FALSE(drawn());
}

TEST_F(DrawingTest, ALabelAmongSpritesOfAnAtlasPageJoinsTheirBatchAndLooksAsItDoesApart) {
  // Letters are measured in art units.
  const auto label = [](Vec3 position) {
    Spawn("{scale: 0.01, Text: {text: I, size: 300, color: ff0000}}").SetLocalPosition(position);
  };
  // Over nothing its glyph is apart; over a sprite of the atlas and under another, on their page.
  label({-3, 0, 0});
  Square("000000");
  label({0, 0, 0});
  Square("00ff00", {1.35f, 0, 0});
  EXPECT_EQ(window.Draw(), 2);

  Step();
  const auto picture = window.GetPainter().DrawToTexture();
  const auto at = [&](Vec2 world) {
    const glm::ivec2 pixel = camera->WorldToScreen(world), size = picture->Size();
    return SwapRedAndBlue(picture->Pixels()[(size.y - 1 - pixel.y) * size.x + pixel.x]);
  };
  EXPECT_THAT(at({0, 0}), IsColor(0xff0000));
  EXPECT_THAT(at({0, 1.5f}), IsColor(0));
  EXPECT_THAT(at({0.8f, 0}), IsColor(0x00ff00));
  // Three world units are 30 pixels; the green square begins at x = 53.
  const std::span<const uint32_t> pixels = picture->Pixels();
  for (size_t row = 30; row < 70; ++row) {
    for (size_t column = 35; column < 53; ++column) {
      ASSERT_EQ(pixels[row * 100 + column - 30], pixels[row * 100 + column])
          << row << " " << column;
    }
  }
}

TEST_F(DrawingTest, ALabelDrawnSmallShowsThePageCopiesOfItsGlyphs) {
  Square("000000");
  // Its glyph is made for the screen, and shown at a fifth of that.
  Spawn("{scale: 0.004, Text: {text: I, size: 600, color: ff0000}}");
  EXPECT_EQ(window.Draw(), 1);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(0xff0000));
  EXPECT_THAT(ColorAt({0, 1.5f}), IsColor(0));
}

TEST_F(DrawingTest, AScenesFirstFrameDrawsAheadTheGlyphsOfAllItsLabelsAndLaterOnesDrawTheirOwn) {
  Fonts& fonts = PerRun<Fonts>();
  fonts.Picture(Typeface::body, 'x', 20, 0);
  const size_t shown = fonts.DrawnOnShowing();
  Scene::Unloaded()();
  Spawn(
      "{scale: 0.01, Text: {text: 'Ab1 ñ<size=50%>é</size>', size: 300, outline: 20, shadow: 20}}");
  Object& hidden = Spawn("{scale: 0.01, Text: {text: Zß, size: 500, font: story}}");
  // One that its board fills when it opens, and one whose rect is laid out then.
  Object& empty = Spawn("{scale: 0.01, Text: {size: 400, outline: 30}}");
  Object& squeezed =
      Spawn("{scale: 0.01, Rect: {size: [1, 1]}, Text: {text: Wide, size: 600, minSize: 200}}");
  for (Object* later : {&hidden, &empty, &squeezed}) later->SetActive(false);
  window.Draw();
  // Its own glyphs at once, and the common ones as the frames have time.
  EXPECT_EQ(fonts.DrawnOnShowing(), shown);
  while (fonts.IsDrawingAhead()) {
    Step();
    fonts.DrawAhead(std::chrono::hours(1));
  }
  const size_t ahead = fonts.Drawn();
  EXPECT_GT(ahead, 5 * Fonts::kCommonGlyphs.size());

  empty.Get<Text>()->SetText("Filled in: 42%");
  squeezed.Get<Rect>()->size = Vec2(5000, 1000);
  for (Object* later : {&hidden, &empty, &squeezed}) later->SetActive(true);
  window.Draw();
  EXPECT_EQ(fonts.Drawn(), ahead);
  EXPECT_EQ(fonts.DrawnOnShowing(), shown);

  Spawn("{scale: 0.01, Text: {text: later, size: 700}}");
  window.Draw();
  EXPECT_EQ(fonts.Drawn(), ahead + std::string_view("later").size());
  EXPECT_EQ(fonts.DrawnOnShowing(), shown + std::string_view("later").size());
}

TEST_F(DrawingTest, GlyphsInLineAreDrawnOnceAFrameForTheirTimeTheLikeliestAtEverySizeFirst) {
  Fonts& fonts = PerRun<Fonts>();
  const size_t before = fonts.Drawn();
  // The run's first scene draws nothing ahead before it is shown, not even a label's own glyphs.
  fonts.Warm(Typeface::body, 20, 0, U"x");
  fonts.Warm(Typeface::figures, 30, 2);
  fonts.Warm(Typeface::body, 20, 0);  // Already in line.
  EXPECT_EQ(fonts.Drawn(), before);
  // With no time to spare, one glyph a frame: x, then the first two common ones at both sizes.
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    fonts.DrawAhead(std::chrono::microseconds(0));
    fonts.DrawAhead(std::chrono::microseconds(0));
  }
  EXPECT_EQ(fonts.Drawn(), before + 5);
  fonts.Picture(Typeface::body, 'x', 20, 0);
  for (const char32_t glyph : Fonts::kCommonGlyphs.substr(0, 2)) {
    fonts.Picture(Typeface::body, glyph, 20, 0);
    fonts.Picture(Typeface::figures, glyph, 30, 2);
  }
  EXPECT_EQ(fonts.DrawnOnShowing(), 0);
  fonts.Picture(Typeface::body, Fonts::kCommonGlyphs[2], 20, 0);
  EXPECT_EQ(fonts.DrawnOnShowing(), 1);
  // Once a scene has shown a glyph, it no longer warms.
  fonts.Warm(Typeface::body, 40, 0, U"y");
  EXPECT_EQ(fonts.Drawn(), before + 6);
}

}  // namespace
}  // namespace tg
