/*
 * Turns picture files into premultiplied pixels, tracks which rows were touched, and saves to PNG.
 * Decoding reads the stated size from the raw header first, and only then lets SDL_image unpack
 * the file.
 */
#include "platform/render/texture.h"

#include <SDL2/SDL_image.h>

#include "platform/render/surface.h"

namespace tg {
namespace {

uint32_t BigEndian(std::string_view bytes, size_t at, int length) {
  uint32_t number = 0;
  // Stops at the end of the bytes, so a short header gives a smaller number, not a read past the
  // end.
  for (int i = 0; i < length && at + i < bytes.size(); ++i)
    number = number << 8 | uint8_t(bytes[at + i]);
  return number;
}

/// The longer side by the file's header, so that a huge picture is refused before it takes memory.
std::optional<uint32_t> StatedSide(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG"))
    return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
  if (bytes.starts_with("qoif")) return std::max(BigEndian(bytes, 4, 4), BigEndian(bytes, 8, 4));
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  // A JPEG segment's length counts itself but not its two-byte marker, hence the 2, which also
  // moves the walk on when the length reads as 0.
  for (size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= 0xffc0 && marker <= 0xffc2)
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Texture> Texture::Decode(std::string_view bytes) {
  const std::optional<uint32_t> side = StatedSide(bytes);
  // Formats whose side isn't found are refused too, even if SDL_image could read them.
  if (!side || *side > kLargest) return nullptr;
  const Surface image =
      AsRgba(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1)));
  if (!image) return nullptr;
  auto texture = std::make_unique<Texture>(glm::ivec2(image->w, image->h));
  for (int y = 0; y < image->h; ++y) {
    const auto* from = static_cast<const glm::u8vec4*>(image->pixels) + y * image->pitch / 4;
    std::ranges::transform(from, from + image->w, texture->Row(y).begin(), [](glm::uvec4 pixel) {
      // Widened to 32 bits so the product fits: 200 at alpha 128 becomes 100. Alpha itself is
      // taken from the undimmed pixel.
      const glm::uvec4 dimmed = pixel * pixel.a / 255u;
      return dimmed.r | dimmed.g << 8 | dimmed.b << 16 | pixel.a << 24;
    });
  }
  return texture;
}

std::span<uint32_t> Texture::Row(int y) {
  // One range covers all: rows 3 and 7 give 3 to 8, those between included. Asking for a row
  // counts as writing it.
  changed = {std::min(changed.x, y), std::max(changed.y, y + 1)};
  return std::span(pixels).subspan(size_t(y) * size.x, size.x);
}

Sprite Texture::ToSprite() const {
  const Box box{Vec2(size) / -2.f, Vec2(size) / 2.f};
  return {.texture = this, .frame = box, .quad = box};
}

bool Texture::SavePng(const std::filesystem::path& file) const {
  const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()),
                                                         size.x, size.y, 32, size.x * 4,
                                                         SDL_PIXELFORMAT_XBGR8888));
  return image && IMG_SavePNG(image.get(), file.c_str()) == 0;
}

}  // namespace tg
