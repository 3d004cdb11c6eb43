/*
 * Gathers the lines of sprites.txt in memory, and Write hands them over in one piece. AddSheet
 * must come before the sprites on that sheet, because AddSprite divides by the pixels of the last
 * one.
 */
#include "bake/sprite_list.h"

#include <stdexcept>

#include <fmt/format.h>

namespace tg {
namespace {

std::string Words(Vec2 v) { return fmt::format("{} {}", v.x, v.y); }
std::string Words(const Box& box) { return Words(box.min) + " " + Words(box.max); }

}  // namespace

void SpriteList::AddSheet(const std::string& file, glm::ivec2 pixels, bool atlas, bool kept) {
  // `kept` has no effect on a large picture, which is kind 0 either way.
  text += fmt::format("sheet {} {} {} {}\n", file, pixels.x, pixels.y, !atlas ? 0 : kept ? 1 : 2);
  sheetPixels = pixels;
}

void SpriteList::AddSprite(const std::string& name, const Cutout::Measures& measures,
                           glm::ivec2 corner) {
  // The fields of a line are parted by spaces, so a space in a name would shift those after it.
  if (name.find_first_of(" \t\n") != std::string::npos) {
    throw std::runtime_error(fmt::format("the sprite name \"{}\" has a space in it", name));
  }
  // Names are unique across all sheets, not just within one.
  if (!names.insert(name).second) throw std::runtime_error("two sprites are named " + name);

  // On a sheet of 1024 by 512, a sprite of 128 by 64 at (256, 0) spans (0.25, 0) to (0.375,
  // 0.125). The line swaps the v values: 0.25 0.125, then 0.375 0.
  const Vec2 a = Vec2(corner) / sheetPixels, b = Vec2(corner + measures.pixels) / sheetPixels;
  const glm::vec4 slice = measures.slice;
  text += fmt::format("sprite {} {} {} {} {} {} {} {} {}\n", name, Words(measures.frame),
                      Words(measures.quad), Words(Vec2(a.x, b.y)), Words(Vec2(b.x, a.y)), slice.x,
                      slice.y, slice.z, slice.w);
}

void SpriteList::AddPart(const Cutout& cutout) {
  text += fmt::format("part {} {} {}\n", cutout.drawing, cutout.part, Words(cutout.measures.joint));
}

void SpriteList::Write(Bakery& bakery) const {
  bakery.Output("sprites.txt", KeyOf({text}),
                [&](const fs::path& file) { WriteBytes(file, text); });
}

}  // namespace tg
