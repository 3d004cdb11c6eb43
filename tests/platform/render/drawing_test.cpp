#include "platform/base/temp_folder.h"
#include "platform/engine/window.h"
#include "platform/render/camera.h"
#include "platform/render/gl_painter.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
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
  Texture stripes({64, 64});
  for (int row = 0; row < 64; ++row) Fill(stripes, row, row % 2 ? 0x0000ff : 0xff0000);
  const Sheet sheet{.file = folder.Path() / "stripes.png", .pixels = stripes.Size()};
  ASSERT_TRUE(stripes.SavePng(sheet.file));
  Sprite sprite = stripes.ToSprite();
  sprite.texture = nullptr;
  sprite.sheet = &sheet;
  SpriteRenderer& picture = Square("ffffff");
  picture.sprite = &sprite;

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

TEST_F(DrawingTest, ACameraWithATargetDrawsThereAndNotOnTheScreen) {
  Texture target({32, 16});
  Object& far = Spawn("{position: [50, 0], Camera: {size: 2, order: -1, background: 0000ff}}");
  far.Get<Camera>()->target = &target;
  Square("ff0000", {53, 1, 0});
  const Sprite sprite = target.ToSprite();
  SpriteRenderer& monitor = Square("ffffff");
  monitor.sprite = &sprite;
  monitor.size = Vec2(8, 4);

  EXPECT_THAT(ColorAt({3, 1}), IsColor(0xff0000));
  EXPECT_THAT(ColorAt({3, -1}), IsColor(0x0000ff));
  EXPECT_THAT(ColorAt({4.5, 3}), IsColor(0));
  EXPECT_EQ(Camera::Showing(monitor.Owner()), camera);
}

}  // namespace
}  // namespace tg
