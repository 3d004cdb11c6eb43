/*
 * Packs cutouts into pages, counting in blocks of four texels, and then draws those pages.
 * PackAtlas calls PackPage until no cutout is left, and each call takes what fits and hands back
 * the rest. A page holds pointers to its cutouts, which must outlive it, and Key digests their
 * keys and places without drawing anything, so Compose need run only for a page that has changed.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace tg {
namespace {

/// Packing counts in blocks, each of which is one texel of the second mipmap.
constexpr int kBlock = 4;
constexpr int kPageBlocks = kPageSide / kBlock;

/// The blocks that a sprite covers, with one more on every side.
glm::ivec2 BlocksOf(const Cutout& cutout) {
  // Rounds up to whole blocks: 10 pixels take 3 blocks, and the ring makes that 5, or 20 texels.
  return (cutout.measures.pixels + kBlock - 1) / kBlock + 2;
}

/// Fills one page, and leaves in `cutouts` those that did not fit.
AtlasPage PackPage(std::vector<const Cutout*>& cutouts, bool keepRoom) {
  std::vector<stbrp_rect> rects;
  int area = 0, widest = 0;
  for (const Cutout* cutout : cutouts) {
    const glm::ivec2 blocks = BlocksOf(*cutout);
    rects.push_back({.w = blocks.x, .h = blocks.y});
    area += blocks.x * blocks.y;
    widest = std::max(widest, blocks.x);
  }
  // Aims at a page somewhat wider than a square of the same area: 10000 blocks give a width of
  // 125, unless a wider sprite needs more.
  const int width =
      keepRoom ? kPageBlocks : std::min(std::max(int(std::sqrt(area) * 1.25), widest), kPageBlocks);
  const int height = kPageBlocks - (keepRoom ? kLeastRoom / kBlock : 0);
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, height, nodes.data(), width);
  // The packer gives the rectangles back in their old order, so `rects[i]` still belongs to
  // `cutouts[i]`.
  stbrp_pack_rects(&packer, rects.data(), int(rects.size()));

  AtlasPage page;
  std::vector<const Cutout*> left;
  for (size_t i = 0; i < rects.size(); ++i) {
    const stbrp_rect& rect = rects[i];
    if (!rect.was_packed) {
      left.push_back(cutouts[i]);
      continue;
    }
    page.entries.push_back({cutouts[i], glm::ivec2(rect.x + 1, rect.y + 1) * kBlock});
    page.pixels = glm::max(page.pixels, glm::ivec2(rect.x + rect.w, rect.y + rect.h) * kBlock);
  }
  // Without this, a sprite too big for an empty page would keep PackAtlas looping for ever.
  if (page.entries.empty()) throw std::runtime_error(left[0]->Name() + " fits on no atlas page");
  page.roomTop = page.pixels.y;
  // Sprites may reach down to row 3904 here, and 256 more rows would pass 4096, so the room then
  // shrinks to 192.
  if (keepRoom) page.pixels = {kPageSide, std::min(page.roomTop + kRoom, kPageSide)};
  cutouts = std::move(left);
  return page;
}

}  // namespace

std::string AtlasPage::Key() const {
  std::string layout;
  for (const auto& [cutout, corner] : entries) {
    layout += fmt::format("{} {} {}\n", cutout->key, corner.x, corner.y);
  }
  return KeyOf({"atlas 3", layout, fmt::format("{} {} {}", pixels.x, pixels.y, roomTop)});
}

Image AtlasPage::Compose() const {
  Image page(pixels);
  for (const auto& [cutout, corner] : entries) {
    const Image image = Image::FromQoi(cutout->qoi);
    // For 10 pixels this is 16, so x runs from -4 to 15, and the clamp below repeats columns 0 and
    // 9 outside the picture.
    const glm::ivec2 end = (BlocksOf(*cutout) - 1) * kBlock;
    for (int y = -kBlock; y < end.y; ++y) {
      for (int x = -kBlock; x < end.x; ++x) {
        page.At(corner.x + x, corner.y + y) =
            image.At(std::clamp(x, 0, image.size.x - 1), std::clamp(y, 0, image.size.y - 1));
      }
    }
  }
  return page;
}

std::vector<AtlasPage> PackAtlas(std::vector<const Cutout*> cutouts, bool keepRoom) {
  std::vector<AtlasPage> pages;
  while (!cutouts.empty()) pages.push_back(PackPage(cutouts, keepRoom));
  return pages;
}

}  // namespace tg
