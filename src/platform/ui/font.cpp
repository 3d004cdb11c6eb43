#include "platform/ui/font.h"

#include <SDL2/SDL_ttf.h>

#include "platform/base/enum_names.h"
#include "platform/base/error.h"
#include "platform/base/paths.h"
#include "platform/render/surface.h"

namespace tg {
namespace {

constexpr int kMeasuringPixels = 200;
constexpr int kPageSide = 1024, kGap = 2;

}  // namespace

struct Fonts::Face {
  ~Face() { TTF_CloseFont(font); }

  TTF_Font* font = nullptr;
  std::unordered_map<char32_t, Sprite> pictures;
  std::unordered_map<uint64_t, float> advances;
};

Fonts::Fonts() {
  if (TTF_Init() != 0) Fail("the fonts can't be used: {}", TTF_GetError());
}

Fonts::~Fonts() {
  faces.clear();
  TTF_Quit();
}

float Fonts::Advance(Typeface face, char32_t glyph, char32_t following) {
  Face& measuring = Open(face, kMeasuringPixels, 0);
  const auto [entry, isNew] = measuring.advances.try_emplace(uint64_t{glyph} << 32 | following);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring.font, glyph, nullptr, nullptr, nullptr, nullptr, &advance);
    if (following) advance += TTF_GetFontKerningSizeGlyphs32(measuring.font, glyph, following);
    entry->second = static_cast<float>(advance) / kMeasuringPixels;
  }
  return entry->second;
}

const Sprite& Fonts::Picture(Typeface face, char32_t glyph, int pixels, int outline) {
  Face& sized = Open(face, pixels, outline);
  const auto [entry, isNew] = sized.pictures.try_emplace(glyph);
  Sprite& sprite = entry->second;
  if (!isNew) return sprite;
  const Surface image(TTF_RenderGlyph32_Blended(sized.font, glyph, {255, 255, 255, 255}));
  if (!image) return sprite;

  const glm::ivec2 size(image->w, image->h), at = Reserve(size);
  for (int y = 0; y < size.y; ++y) {
    const auto* from = static_cast<const uint32_t*>(image->pixels) + y * image->pitch / 4;
    std::ranges::transform(from, from + size.x, pages.back()->Row(at.y + y).begin() + at.x,
                           [](uint32_t pixel) { return (pixel >> 24) * 0x01010101u; });
  }
  // The image starts at the pen and the font's ascent, unless the glyph reaches beyond them.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(sized.font, glyph, &left, nullptr, nullptr, &top, nullptr);
  const Vec2 corner(
      std::min(left, 0) - outline,
      std::max(top - 2 * outline, TTF_FontAscent(Open(face, pixels, 0).font)) + outline);
  sprite.texture = pages.back().get();
  sprite.frame = sprite.quad = {Vec2(corner.x, corner.y - size.y) / float(pixels),
                                Vec2(corner.x + size.x, corner.y) / float(pixels)};
  sprite.uvMin = Vec2(at.x, at.y + size.y) / float(kPageSide);
  sprite.uvMax = Vec2(at.x + size.x, at.y) / float(kPageSide);
  return sprite;
}

Fonts::Face& Fonts::Open(Typeface face, int pixels, int outline) {
  std::unique_ptr<Face>& known = faces[pixels << 16 | outline << 4 | static_cast<int>(face)];
  if (known) return *known;
  const std::filesystem::path file = BakedFolder() / "fonts" / (NameOf(face) + ".ttf");
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
  if (!font) Fail("{} is missing or can't be read", file.string());
  TTF_SetFontHinting(font, TTF_HINTING_NONE);
  TTF_SetFontOutline(font, outline);
  known = std::make_unique<Face>();
  known->font = font;
  return *known;
}

glm::ivec2 Fonts::Reserve(glm::ivec2 size) {
  if (pen.x + size.x + kGap > kPageSide) pen = {kGap, pen.y + std::exchange(shelf, 0) + kGap};
  if (pages.empty() || pen.y + size.y + kGap > kPageSide) {
    pages.push_back(std::make_unique<Texture>(glm::ivec2(kPageSide)));
    pen = glm::ivec2(kGap);
    shelf = 0;
  }
  shelf = std::max(shelf, size.y);
  return std::exchange(pen, pen + glm::ivec2(size.x + kGap, 0));
}

}  // namespace tg
