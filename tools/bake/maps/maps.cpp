/*
 * Paints the ground of maps, either as cached JPEGs that are entered in the sprite list or as a
 * PNG preview of one map. Both paths read the styles, build a MapLayout and call PaintGround,
 * which stamps flat props onto the washed and detailed ground. The preview then adds the plots and
 * upright props that the baked picture leaves out. Props are drawn by a Stamps, made anew for each
 * map, which remembers the cutouts it has needed.
 */
#include "bake/maps/maps.h"

#include <map>

#include <fmt/format.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "bake/maps/ground.h"
#include "platform/assets/fields.h"
#include "platform/assets/sprite.h"

namespace tg {
namespace {

// Part of every ground key, so changing this text repaints all maps even if their data stays the
// same.
constexpr std::string_view kVersion = "ground 1";
constexpr int kJpegQuality = 92;

Node Parse(const fs::path& file) { return Node::Parse(ReadBytes(file), file.string()); }

MapStyles ReadStyles(const Bakery& bakery) {
  MapStyles styles;
  Read(Value(Parse(bakery.content / "data/MapThemes.yaml")), styles.themes);
  Read(Value(Parse(bakery.content / "data/Scenery.yaml")), styles.scenery);
  return styles;
}

/// Draws sprites on a canvas that is in world units.
class Stamps {
 public:
  explicit Stamps(const Bakery& bakery) : bakery(bakery) {}

  // Cuts a sprite out on first use, keeping only its first cutout. The returned reference stays
  // valid as others are added, since a std::map never moves its elements.
  const Cutout& Named(const std::string& sprite) {
    if (!cutouts.contains(sprite)) cutouts.emplace(sprite, CutOut(bakery, sprite).front());
    return cutouts.at(sprite);
  }

  // The transforms apply to the picture from the last call to the first: pixels grow to art units
  // with y turned upwards, the top left corner goes to the quad's, art units shrink to world
  // units, and the result moves to `at`. A quad 200 wide with 100 pixels across gives pixel.x = 2.
  void Draw(cairo_t* canvas, const std::string& sprite, Vec2 at, Vec2 scale = Vec2(1)) {
    const Cutout& cutout = Named(sprite);
    const Box& quad = cutout.measures.quad;
    const Vec2 pixel = quad.Size() / Vec2(cutout.measures.pixels);
    // The QOI bytes are decoded again for each stamp; only the cutting out is remembered.
    const Canvas picture(Image::FromQoi(cutout.qoi));
    cairo_save(canvas);
    cairo_translate(canvas, at.x, at.y);
    cairo_scale(canvas, scale.x / kArtUnits, scale.y / kArtUnits);
    cairo_translate(canvas, quad.min.x, quad.max.y);
    cairo_scale(canvas, pixel.x, -pixel.y);
    cairo_set_source_surface(canvas, picture.Surface(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
  }

  // The rotor's offset passes through the same signed scale, so it changes sides with a flipped
  // prop. At x = 10 with scale 2, an offset of 0.5 lands at 11, or at 9 when flipped.
  void Draw(cairo_t* canvas, const MapLayout::Prop& prop) {
    const Vec2 scale = prop.scale * Vec2(prop.flipped ? -1 : 1, 1);
    Draw(canvas, prop.kind->sprite, prop.position, scale);
    if (const auto& rotor = prop.kind->rotor) {
      Draw(canvas, rotor->sprite, prop.position + rotor->at * scale, scale);
    }
  }

 private:
  const Bakery& bakery;
  std::map<std::string, Cutout> cutouts;
};

/// The finished ground, on a canvas that is left in world units.
Canvas PaintGround(const MapLayout& layout, Stamps& stamps) {
  const Ground ground(layout);
  Canvas canvas(WashGround(ground));
  // With y turned upwards, the shift brings the world corner (min.x, max.y) to pixel (0, 0).
  // Callers that draw on the returned canvas rely on this transform still being set.
  cairo_scale(canvas, kGroundPixelsPerUnit, -kGroundPixelsPerUnit);
  cairo_translate(canvas, -kMapPainted.min.x, -kMapPainted.max.y);
  DetailGround(ground, canvas);
  for (const MapLayout::Prop& prop : layout.scenery) {
    if (prop.kind->flat) stamps.Draw(canvas, prop);
  }
  return canvas;
}

/// Only the scenery that a map uses goes into its key, so a new kind repaints no other map.
std::string SceneryKey(const MapLayout& layout, Stamps& stamps) {
  std::string text;
  for (const auto& [kind, position, scale, flipped] : layout.scenery) {
    const std::string& drawing = stamps.Named(kind->sprite).key;
    // The drawing counts for flat kinds only, since upright ones are never stamped into the
    // ground. Radius, height, position and scale count for both.
    text += fmt::format("{} {} {} {} {} {}\n", kind->flat ? drawing : "", kind->radius,
                        kind->height, position.x, position.y, scale);
  }
  return text;
}

// Passes four channels per pixel, though JPEG stores no alpha. A zero from stb means that writing
// failed.
void WriteJpeg(const fs::path& file, const Image& image) {
  if (!stbi_write_jpg(file.c_str(), image.size.x, image.size.y, 4, image.pixels.data(),
                      kJpegQuality)) {
    Fail("cannot write {}", file.string());
  }
}

// The canvas has y pointing up, so the negative scale sets the letters upright again. Cairo's
// default font size of 10 comes out 0.25 world units high.
void Label(cairo_t* canvas, Vec2 at, const std::string& text) {
  cairo_save(canvas);
  cairo_translate(canvas, at.x, at.y);
  cairo_scale(canvas, 0.025, -0.025);
  cairo_move_to(canvas, 0, 0);
  cairo_text_path(canvas, text.c_str());
  cairo_set_source_rgb(canvas, 0, 0, 0);
  cairo_set_line_width(canvas, 2);
  // Preserving the path lets the fill reuse it, and the white then covers the inner half of the
  // black outline.
  cairo_stroke_preserve(canvas);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_fill(canvas);
  cairo_restore(canvas);
}

// Expects a canvas in world units, as PaintGround leaves it. Labels are drawn last so that the
// translucent boxes do not tint them, except for those on the axes, which go down along with the
// tiles.
void DrawGuides(cairo_t* canvas, const MapLayout& layout) {
  const auto fill = [&](const Box& box, Color color) {
    cairo_rectangle(canvas, box.min.x, box.min.y, box.Size().x, box.Size().y);
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
    cairo_fill(canvas);
  };
  for (const Box& box : layout.BlockedBoxes()) fill(box, kRed.WithAlpha(0.25f));
  for (int y = -6; y <= 6; ++y) {
    for (int x = -9; x <= 9; ++x) {
      const Vec2 at(x, y);
      // The square is 0.96 wide, which leaves a gap of 0.04 between neighbouring tiles.
      if (!layout.TileAt({x, y}).empty()) fill({at - 0.48f, at + 0.48f}, {0, 0.3f, 1, 0.18f});
      fill({at - 0.025f, at + 0.025f}, kBlack);
      // On an axis one coordinate is zero, so the sum is the other one: (3, 0) shows 3 and (0, -4)
      // shows -4.
      if (x == 0 || y == 0) Label(canvas, at, std::to_string(x + y));
    }
  }
  for (size_t i = 0; i < layout.placements.size(); ++i) {
    Label(canvas, layout.placements[i].position, fmt::format("P{}", i));
  }
  for (const Vec2 at : layout.heroPoints) Label(canvas, at, "hero");
  for (const Vec2 at : layout.objectPositions) Label(canvas, at, "object");
}

}  // namespace

void BakeMaps(Bakery& bakery, SpriteList& list) {
  const std::vector<fs::path> files = bakery.Sources("maps", ".yaml");
  if (files.empty()) return;
  const MapStyles styles = ReadStyles(bakery);
  // The whole file goes into every key, so an edit to any theme repaints all maps, whereas scenery
  // is keyed map by map.
  const std::string themes = ReadBytes(bakery.content / "data/MapThemes.yaml");

  ForEachFile(files, [&](const fs::path& file, size_t) {
    const MapLayout layout(Parse(file), styles);
    // A faulty layout stops the bake before anything is painted; PreviewMap paints it all the
    // same.
    if (const auto faults = layout.Faults(); !faults.empty()) Fail("{}", fmt::join(faults, "\n"));
    Stamps stamps(bakery);
    const std::string key = KeyOf({kVersion, ReadBytes(file), themes, SceneryKey(layout, stamps)});
    bakery.CachedOutput(AssetName(file, bakery.content) + ".jpg", key, [&](const fs::path& jpeg) {
      WriteJpeg(jpeg, PaintGround(layout, stamps).ToImage());
    });
  });

  // The picture covers exactly kMapPainted, so frame and quad are one box in art units, shared by
  // all maps.
  const Box frame{kMapPainted.min * kArtUnits, kMapPainted.max * kArtUnits};
  const glm::ivec2 pixels = glm::round(kMapPainted.Size() * kGroundPixelsPerUnit);
  // A loop of its own enters the sprites in the order of `files`, whether or not a picture had to
  // be painted.
  for (const fs::path& file : files) {
    const std::string name = AssetName(file, bakery.content);
    list.AddSheet(name + ".jpg", pixels, false);
    list.AddSprite(name, {.frame = frame, .quad = frame, .pixels = pixels}, {0, 0});
  }
}

std::vector<std::string> PreviewMap(const Bakery& bakery, const std::string& name,
                                    const fs::path& png, PreviewOptions options) {
  const MapStyles styles = ReadStyles(bakery);
  const MapLayout layout(Parse(bakery.content / "maps" / (name + ".yaml")), styles);
  Stamps stamps(bakery);
  const Canvas map = PaintGround(layout, stamps);
  for (const MapLayout::Placement& placement : layout.placements) {
    stamps.Draw(map, "scenery/plot", placement.position);
  }
  // Flat props are already in the ground. The rest follow the layout's order, so a later prop
  // covers an earlier one.
  for (const MapLayout::Prop& prop : layout.scenery) {
    if (!prop.kind->flat) stamps.Draw(map, prop);
  }
  if (options.guides) DrawGuides(map, layout);

  const glm::ivec2 size(1600, options.tall ? 1200 : 900);
  const Canvas screen(size);
  // Fits the width of kMapView to the screen. For a view 20 units wide, one unit takes 1600 / 20 =
  // 80 screen pixels, whatever the ground's own resolution.
  const double zoom = float(size.x) / kMapView.Size().x / kGroundPixelsPerUnit;
  const Vec2 middle = kMapPainted.Size() * kGroundPixelsPerUnit / 2.f;
  cairo_translate(screen, size.x / 2., size.y / 2.);
  cairo_scale(screen, zoom, zoom);
  cairo_set_source_surface(screen, map.Surface(), -middle.x, -middle.y);
  cairo_paint(screen);
  // Cairo returns a status here, and success is zero.
  if (cairo_surface_write_to_png(screen.Surface(), png.c_str()))
    Fail("cannot write {}", png.string());
  return layout.Faults();
}

}  // namespace tg
