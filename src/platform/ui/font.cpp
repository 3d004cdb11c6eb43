/*
 * Rasterises glyphs with SDL_ttf, caches their coverage by typeface, size and outline, and copies
 * it into textures when they are shown. Picture takes a glyph from Draw, then has Place write it
 * to the room on an atlas page, or PlaceApart to the fonts' own pages if no page is given or its
 * room can't take it. Warm and DrawAhead fill the same cache beforehand, so that Picture finds the
 * glyph drawn. Warming is open from construction or a scene's unloading until the next call of
 * Picture.
 */
#include "platform/ui/font.h"

#include <SDL2/SDL_ttf.h>

#include "platform/base/enum_names.h"
#include "platform/base/error.h"
#include "platform/base/paths.h"
#include "platform/render/surface.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"

namespace tg {
namespace {

constexpr int kMeasuringPixels = 200;
constexpr int kPageSide = 1024;
/// A texel of the atlas pages' smallest copy, which is made of four by four of theirs.
constexpr int kBlock = 4;

// Packs the face into bits 0 to 3, the outline into bits 4 to 15 and the size above them: face 1,
// outline 2 and 40 pixels give 2621440 + 32 + 1. An outline of 4096 or more would run into the
// size.
int Key(Typeface face, int pixels, int outline) {
  return pixels << 16 | outline << 4 | static_cast<int>(face);
}

// The next multiple of kBlock: 5 becomes 8, and 8 stays 8.
int RoundUp(int length) { return (length + kBlock - 1) / kBlock * kBlock; }

}  // namespace

/// A glyph drawn at one size, and where it has been put.
struct Fonts::Glyph {
  glm::ivec2 size{0};
  Box quad;                    ///< In ems from the pen.
  std::vector<uint8_t> cover;  ///< How much of each pixel it covers, the top row first.
  /// By the atlas page that it is on; null for the fonts' own pages.
  std::unordered_map<const Sheet*, Sprite> placed;
};

struct Fonts::Face {
  ~Face() { TTF_CloseFont(font); }

  TTF_Font* font = nullptr;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<uint64_t, float> advances;
};

Fonts::Fonts() {
  if (TTF_Init() != 0) Fail("the fonts can't be used: {}", TTF_GetError());
  // Nothing sets `replacing` back, so it tells the run's first scene from all later ones.
  Scene::Unloaded().Add(this, [this] {
    loading = replacing = true;
    ForgetPassingRooms();
  });
}

// Rooms own the textures that placed sprites point to, so both must go together, or a sprite would
// keep a dangling texture. The coverage stays, so placing a glyph again needs no new drawing.
void Fonts::ForgetPassingRooms() {
  const auto passing = [](const Sheet* page) { return page && !page->kept; };
  std::erase_if(rooms, [&](const auto& room) { return passing(room.first); });
  for (const auto& [key, face] : faces) {
    for (auto& [code, glyph] : face->glyphs) {
      std::erase_if(glyph.placed, [&](const auto& place) { return passing(place.first); });
    }
  }
}

Fonts::~Fonts() {
  // Each Face closes its font as it is destroyed, which has to happen before TTF_Quit.
  faces.clear();
  TTF_Quit();
}

float Fonts::Advance(Typeface face, char32_t glyph, char32_t following) {
  Face& measuring = Open(face, kMeasuringPixels, 0);
  // The key holds the glyph in its upper half and the following one in its lower half, as kerning
  // belongs to the pair. A following glyph of 0 means no kerning. An advance of 110 with a kerning
  // of -6 is stored as 104 / 200 = 0.52 em.
  const auto [entry, isNew] = measuring.advances.try_emplace(uint64_t{glyph} << 32 | following);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(measuring.font, glyph, nullptr, nullptr, nullptr, nullptr, &advance);
    if (following) advance += TTF_GetFontKerningSizeGlyphs32(measuring.font, glyph, following);
    entry->second = static_cast<float>(advance) / kMeasuringPixels;
  }
  return entry->second;
}

const Sprite& Fonts::Picture(Typeface face, char32_t glyph, int pixels, int outline,
                             const Sheet* page) {
  loading = false;
  // `made` grows only if Draw had to render, so the difference counts glyphs that weren't ready.
  // The nested call below finds the glyph cached and adds nothing.
  const size_t before = made;
  Glyph& drawn = Draw(face, glyph, pixels, outline);
  madeOnShowing += made - before;
  // The entry is kept even if placing fails, so a page is tried once for each glyph. The reference
  // survives the nested call, which may add the entry for null, because an unordered_map doesn't
  // move its elements. A glyph without cover, such as a space, keeps an empty sprite.
  const auto [entry, isNew] = drawn.placed.try_emplace(page);
  Sprite& sprite = entry->second;
  if (!isNew || drawn.cover.empty()) return sprite;
  if (!page) {
    PlaceApart(drawn, sprite);
  } else if (!Place(drawn, *page, sprite)) {
    // Its page has no room, or none left: the copy apart serves, which breaks the page's batch.
    sprite = Picture(face, glyph, pixels, outline);
  }
  return sprite;
}

void Fonts::Warm(Typeface face, int pixels, int outline, std::u32string_view also) {
  if (!IsWarming()) return;
  // The common glyphs of a size are queued once in a run, however many labels use that size.
  if (warmed.insert(Key(face, pixels, outline)).second) {
    ahead.insert(also.empty() ? ahead.begin() : ahead.end(),
                 {.face = face,
                  .pixels = pixels,
                  .outline = outline,
                  .glyphs = std::u32string(kCommonGlyphs)});
  }
  std::u32string own;
  std::ranges::copy_if(also, std::back_inserter(own), [](char32_t glyph) { return glyph > ' '; });
  if (own.empty()) return;
  if (!replacing) {
    ahead.insert(ahead.begin(),
                 {.face = face, .pixels = pixels, .outline = outline, .glyphs = std::move(own)});
    return;
  }
  // Under the curtain these are drawn at once, without regard to any budget.
  for (const char32_t glyph : own) Draw(face, glyph, pixels, outline);
}

void Fonts::DrawAhead(std::chrono::microseconds budget) {
  // The exchange records this frame, so a second call in the same frame does nothing. Past this
  // check at least one glyph is drawn, even with a budget of zero.
  if (ahead.empty() || std::exchange(aheadFrame, Clock::Frame()) == Clock::Frame()) return;
  const auto until = std::chrono::steady_clock::now() + budget;
  do {
    // A glyph of every line before the next, so that the likeliest are ready first.
    const auto line = std::ranges::min_element(ahead, {}, &Line::next);
    Draw(line->face, line->glyphs[line->next], line->pixels, line->outline);
    if (++line->next == line->glyphs.size()) ahead.erase(line);
  } while (!ahead.empty() && std::chrono::steady_clock::now() < until);
}

Fonts::Glyph& Fonts::Draw(Typeface face, char32_t glyph, int pixels, int outline) {
  Face& sized = Open(face, pixels, outline);
  const auto [entry, isNew] = sized.glyphs.try_emplace(glyph);
  Glyph& drawn = entry->second;
  // A glyph that couldn't be rendered also keeps its entry, with an empty cover, and isn't tried
  // again.
  if (!isNew) return drawn;
  const Surface image(TTF_RenderGlyph32_Blended(sized.font, glyph, {255, 255, 255, 255}));
  ++made;
  if (!image || image->w == 0 || image->h == 0) return drawn;

  drawn.size = {image->w, image->h};
  drawn.cover.resize(size_t(image->w) * image->h);
  for (int y = 0; y < image->h; ++y) {
    // The pitch is in bytes and a pixel has four, hence the division; rows may be padded beyond
    // the width.
    const auto* from = static_cast<const uint32_t*>(image->pixels) + y * image->pitch / 4;
    std::ranges::transform(from, from + image->w, drawn.cover.begin() + ptrdiff_t(y) * image->w,
                           [](uint32_t pixel) { return static_cast<uint8_t>(pixel >> 24); });
  }
  // The image starts at the pen and the font's ascent, unless the glyph reaches beyond them.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(sized.font, glyph, &left, nullptr, nullptr, &top, nullptr);
  const Vec2 corner(
      std::min(left, 0) - outline,
      std::max(top - 2 * outline, TTF_FontAscent(Open(face, pixels, 0).font)) + outline);
  // For an image of 20 by 50 at 40 pixels to the em, with its corner at (0, 38), the quad runs
  // from (0, -0.3) to (0.5, 0.95).
  drawn.quad = {Vec2(corner.x, corner.y - float(image->h)) / float(pixels),
                Vec2(corner.x + float(image->w), corner.y) / float(pixels)};
  return drawn;
}

Fonts::Face& Fonts::Open(Typeface face, int pixels, int outline) {
  // Size and outline are state of a TTF_Font itself, so each combination gets its own.
  std::unique_ptr<Face>& known = faces[Key(face, pixels, outline)];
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

namespace {

/// Writes a glyph's cover at `at` on a texture, as premultiplied white.
void Copy(const std::vector<uint8_t>& cover, glm::ivec2 size, Texture& texture, glm::ivec2 at) {
  for (int y = 0; y < size.y; ++y) {
    const auto from = cover.begin() + ptrdiff_t(y) * size.x;
    // The multiplication repeats the alpha in all four bytes: 0x80 becomes 0x80808080, so the
    // order of the channels doesn't matter.
    std::ranges::transform(from, from + size.x, texture.Row(at.y + y).begin() + at.x,
                           [](uint8_t alpha) { return alpha * 0x01010101u; });
  }
}

}  // namespace

Fonts::Room& Fonts::RoomOn(const Sheet& page) {
  // A page without room is remembered too, with null `pixels`, so its sprite is looked up once.
  const auto [entry, isNew] = rooms.try_emplace(&page);
  Room& room = entry->second;
  if (!isNew || !page.atlas) return room;
  const Sprite* space = FindSprite("rooms/" + page.file.stem().string());
  if (!space || space->sheet != &page) return room;
  const Vec2 pixels(page.pixels);
  // v grows downwards and uvMax is the top right corner. On a page 1024 high, a uvMax.y of 0.875
  // puts the top at row 896 and leaves 128 rows.
  const auto top = static_cast<int>(std::lround(space->uvMax.y * pixels.y));
  const auto width = static_cast<int>(std::lround((space->uvMax.x - space->uvMin.x) * pixels.x));
  // The painter puts the room at the page's foot.
  if (space->uvMin.x != 0 || std::lround(space->uvMin.y * pixels.y) != page.pixels.y) return room;
  room.pixels = std::make_unique<Texture>(glm::ivec2(width, page.pixels.y - top));
  // On the page it is empty already.
  room.pixels->TakeChangedRows();
  room.shelves.side = room.pixels->Size();
  return room;
}

bool Fonts::Place(Glyph& glyph, const Sheet& page, Sprite& sprite) {
  Room& room = RoomOn(page);
  const std::optional<glm::ivec2> at =
      room.pixels ? room.shelves.Reserve(glyph.size) : std::nullopt;
  if (!at) return false;
  Copy(glyph.cover, glyph.size, *room.pixels, *at);
  // The pixels are written in the room's own coordinates, but the uvs are those of the whole page.
  // In a room of 128 rows on a page of 1024, (4, 4) becomes (4, 900).
  const Vec2 corner(*at + glm::ivec2(0, page.pixels.y - room.pixels->Size().y));
  sprite = {.sheet = &page,
            .texture = room.pixels.get(),
            .frame = glyph.quad,
            .quad = glyph.quad,
            .uvMin = (corner + Vec2(0, glyph.size.y)) / Vec2(page.pixels),
            .uvMax = (corner + Vec2(glyph.size.x, 0)) / Vec2(page.pixels)};
  return true;
}

void Fonts::PlaceApart(Glyph& glyph, Sprite& sprite) {
  // Only the last page is still being filled. A glyph that doesn't fit there starts a new one, and
  // one too large even for that leaves the sprite as it was.
  std::optional<glm::ivec2> at = pages.empty() ? std::nullopt : apart.Reserve(glyph.size);
  if (!at) {
    pages.push_back(std::make_unique<Texture>(glm::ivec2(kPageSide)));
    apart = {.side = glm::ivec2(kPageSide)};
    at = apart.Reserve(glyph.size);
    if (!at) return;
  }
  Copy(glyph.cover, glyph.size, *pages.back(), *at);
  const Vec2 corner(*at);
  sprite = {.texture = pages.back().get(),
            .frame = glyph.quad,
            .quad = glyph.quad,
            .uvMin = (corner + Vec2(0, glyph.size.y)) / float(kPageSide),
            .uvMax = (corner + Vec2(glyph.size.x, 0)) / float(kPageSide)};
}

std::optional<glm::ivec2> Fonts::Shelves::Reserve(glm::ivec2 size) {
  // A picture of 10 by 13 takes 16 by 20, its gap included. The first goes to (4, 4), the next in
  // its row to (20, 4), and the row after starts at y = 24 if none is taller.
  const glm::ivec2 taken(RoundUp(size.x) + kBlock, RoundUp(size.y) + kBlock);
  if (pen == glm::ivec2(0)) pen = glm::ivec2(kBlock);
  // Checked before the row is ended, so that a picture too wide for any row doesn't waste the rest
  // of this one.
  if (kBlock + taken.x > side.x) return std::nullopt;
  if (pen.x + taken.x > side.x) pen = {kBlock, pen.y + std::exchange(shelf, 0)};
  if (pen.y + taken.y > side.y) return std::nullopt;
  shelf = std::max(shelf, taken.y);
  return std::exchange(pen, pen + glm::ivec2(taken.x, 0));
}

}  // namespace tg
