/*
 * Draws the clips of rigged drawings as rows of poses, one PNG for each drawing. WriteClipSheets
 * finds the drawings and their figures and passes them to WriteSheet, which works in two passes
 * over the same poses. RowOf first draws them into a Measurer, since the canvas can't be made
 * until the size of all rows is known; then CanvasPainter draws them for real. One CanvasPainter
 * serves all the sheets, so pages and sprites that it has already decoded are reused.
 */
#include "bake/clip_sheets.h"

#include <algorithm>
#include <map>

#include <pugixml.hpp>

#include "bake/image.h"
#include "platform/animation/figure.h"
#include "platform/base/paths.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

constexpr Color kGround = Color::FromRgb(0xe0c28c), kInk = Color::FromRgb(0x2b1d26);
constexpr float kLabelHeight = 18, kMargin = 4;

/// Finds the box around everything that it is given.
struct Measurer : Painter {
  void Draw(const Sprite&, const Quad& quad, const Look&) override {
    for (const Vec2 point : quad.points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  bool Sees(const Box&) const override { return true; }
  float PixelsPerUnit() const override { return 1; }

  Box box;
};

/// Draws baked sprites, untinted, on a canvas whose pixels are its units.
struct CanvasPainter : Painter {
  void Draw(const Sprite& sprite, const Quad& quad, const Look& look) override {
    const Canvas& picture = PictureOf(sprite);
    const Vec2 size = (sprite.uvMax - sprite.uvMin) * Vec2(sprite.sheet->pixels);
    // The corners of a quad run from the bottom left (0) to the top right (2) and the top left
    // (3).
    const Vec2 topLeft = quad.points[3];
    const Vec2 right = (quad.points[2] - topLeft) / size.x;
    // `size.y` is negative, because `uvMax.y` is the upper edge of the sprite on its sheet. For a
    // sprite 30 pixels high, drawn 60 high on the canvas, this is (0, -60) / -30, which is (0, 2):
    // two canvas pixels down for each of the picture's.
    const Vec2 down = (topLeft - quad.points[0]) / size.y;
    // Cairo gives up for good on a matrix that is squashed flat.
    if (!(std::abs(right.x * down.y - right.y * down.x) > 1e-3f)) return;
    // Takes pixel (x, y) of the picture to topLeft + x * right + y * down, which also covers
    // turned and skewed quads.
    const cairo_matrix_t matrix{right.x, right.y, down.x, down.y, topLeft.x, topLeft.y};
    cairo_save(canvas);
    cairo_transform(canvas, &matrix);
    cairo_set_source_surface(canvas, picture.Surface(), 0, 0);
    cairo_paint_with_alpha(canvas, look.color.a);
    cairo_restore(canvas);
  }
  bool Sees(const Box&) const override { return true; }
  float PixelsPerUnit() const override { return 1; }

  // Decodes a sheet once and cuts out a sprite once, both kept by address, so sheets and sprites
  // must outlive the painter. The reference stays good as more are added, since a map doesn't move
  // its elements.
  const Canvas& PictureOf(const Sprite& sprite) {
    if (const auto known = pictures.find(&sprite); known != pictures.end()) return known->second;
    const Sheet* sheet = sprite.sheet;
    if (!pages.contains(sheet)) pages.emplace(sheet, Image::FromQoi(ReadFile(sheet->file)));
    const auto pixel = [&](float u, float v) {
      return glm::ivec2(glm::round(Vec2(u, v) * Vec2(sheet->pixels)));
    };
    const glm::ivec2 corner = pixel(sprite.uvMin.x, sprite.uvMax.y);
    const Image cut = pages.at(sheet).Crop(corner, pixel(sprite.uvMax.x, sprite.uvMin.y) - corner);
    return pictures.emplace(&sprite, Canvas(cut)).first->second;
  }

  cairo_t* canvas = nullptr;
  std::map<const Sheet*, Image> pages;
  std::map<const Sprite*, Canvas> pictures;
};

struct Row {
  std::string label;
  std::vector<Pose> poses;
  Box box;  ///< Around all its poses, in pixels.
};

Row RowOf(const Figure& figure, const RigClip& clip, const ClipSheetOptions& options) {
  Row row{fmt::format("{}   {} s", clip.name, clip.length)};
  for (const Clip::Event& event : clip.events) {
    // An event's time is a fraction of the clip: 0.5 in a clip of 1.2 s is labelled 0.60.
    row.label += fmt::format(",  {} at {:.2f}", event.source->text, event.time * clip.length);
  }
  Measurer measurer;
  for (int frame = 0; frame < options.frames; ++frame) {
    Pose& pose = row.poses.emplace_back();
    // A loop's end is the same as its start, so 10 frames show 0 to 0.9 of it; any other clip is
    // divided by 9, so that the last frame shows its very end.
    clip.Apply(clip.length * frame / (clip.loop ? options.frames : options.frames - 1), pose);
    figure.Draw(measurer, pose, "", Affine::From(Vec2(0), 0, Vec2(options.zoom)), {});
  }
  row.box = measurer.box;
  return row;
}

void WriteSheet(const Figure& figure, const fs::path& file, const ClipSheetOptions& options,
                CanvasPainter& painter) {
  std::vector<Row> rows;
  Vec2 size(0);
  for (const RigClip& clip : figure.GetRig().Clips()) {
    if (!options.clips.empty() && std::ranges::count(options.clips, clip.name) == 0) continue;
    const Vec2 cell = rows.emplace_back(RowOf(figure, clip, options)).box.Size();
    // Columns are as wide as the widest cell of any row, so that the frames line up down the
    // sheet, while each row keeps its own height.
    size = {std::max(size.x, cell.x * options.frames), size.y + kLabelHeight + cell.y};
  }
  if (rows.empty()) Fail("{} has none of those clips", figure.GetDrawing().name);

  const Canvas canvas{glm::ivec2(glm::ceil(size))};
  // The painter only borrows the canvas, which ends with this function, so it must be set again
  // for each sheet before a figure is drawn.
  painter.canvas = canvas;
  cairo_set_source_rgb(canvas, kGround.r, kGround.g, kGround.b);
  cairo_paint(canvas);
  cairo_set_source_rgb(canvas, kInk.r, kInk.g, kInk.b);
  cairo_set_font_size(canvas, kLabelHeight - kMargin);
  float top = 0;
  for (const Row& row : rows) {
    top += kLabelHeight;
    cairo_move_to(canvas, kMargin, top - kMargin);
    cairo_show_text(canvas, row.label.c_str());
    // Poses were measured with y upwards and are drawn with y flipped. With a box from (-20, -5)
    // to (30, 80) and `top` at 18, the feet stand at (20, 98), and the pose fills rows 18 to 103.
    Vec2 feet(-row.box.min.x, top + row.box.max.y);
    for (const Pose& pose : row.poses) {
      figure.Draw(painter, pose, "", Affine::From(feet, 0, {options.zoom, -options.zoom}), {});
      feet.x += size.x / options.frames;
    }
    top += row.box.Size().y;
  }
  if (cairo_surface_write_to_png(canvas.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    Fail("{} can't be written", file.string());
  }
}

}  // namespace

int WriteClipSheets(const fs::path& folder, const ClipSheetOptions& options) {
  const fs::path art = ContentFolder() / "art";
  fs::create_directories(folder);
  CanvasPainter painter;
  int count = 0;
  for (const fs::path& file : fs::recursive_directory_iterator(art)) {
    std::string name = file.lexically_relative(art).replace_extension().string();
    if (file.extension() != ".svg" || name.find(options.only) == name.npos) continue;
    pugi::xml_document document;
    document.load_file(file.c_str());
    const std::string rig = document.child("svg").attribute("data-rig").value();
    if (rig.empty()) continue;
    // The two names are parsed as a small list, whose items then resolve to the rig and the
    // drawing. The name must still have its slashes here.
    const Node fields = Node::Parse(fmt::format("[{}, {}]", rig, name), file.string());
    const std::vector<Value> pair = Value(fields).Items();
    const Figure& figure =
        Figure::Of(*pair[0].As<const Rig*>(), *pair[1].As<const Drawing*>(), pair[1]);
    // Keeps all the sheets in one flat folder: "enemies/wolf" becomes "enemies-wolf.png".
    std::ranges::replace(name, '/', '-');
    WriteSheet(figure, folder / (name + ".png"), options, painter);
    ++count;
  }
  if (count == 0) Fail("no drawing with a data-rig has '{}' in its name", options.only);
  return count;
}

}  // namespace tg
