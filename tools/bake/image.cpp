/*
 * Moves pictures between three forms: QOI bytes, an `Image` with separate channels, and a cairo
 * surface whose pixels are packed into 32-bit numbers. Nothing here multiplies or divides by
 * alpha, so premultiplied colours stay so through each conversion. A failure to decode, to encode
 * or to set up a canvas is thrown as a runtime_error.
 */
#include "bake/image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace tg {
namespace {

using Buffer = std::unique_ptr<void, decltype(&std::free)>;

/// Cairo's rows of 32-bit pixels have no padding between them.
uint32_t* PixelsOf(cairo_surface_t* surface) {
  // Cairo may hold drawing back, so it has to be flushed before the memory is touched directly.
  cairo_surface_flush(surface);
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
}

}  // namespace

Image Image::FromQoi(std::string_view bytes) {
  qoi_desc format;
  // Asking for 4 channels yields alpha even from a file with three, so the result has the layout
  // of `Pixel`.
  const Buffer data(qoi_decode(bytes.data(), int(bytes.size()), &format, 4), std::free);
  if (!data) throw std::runtime_error("a damaged picture; remove build/bake-cache");
  Image image({format.width, format.height});
  std::memcpy(image.pixels.data(), data.get(), image.pixels.size() * sizeof(Pixel));
  return image;
}

Image Image::Crop(glm::ivec2 corner, glm::ivec2 extent) const {
  Image part(extent);
  // Nothing is clipped: the rectangle must lie wholly inside the image.
  for (int y = 0; y < extent.y; ++y) {
    std::copy_n(&At(corner.x, corner.y + y), extent.x, &part.At(0, y));
  }
  return part;
}

std::string Image::ToQoi() const {
  const qoi_desc format{unsigned(size.x), unsigned(size.y), 4, QOI_SRGB};
  int length = 0;
  const Buffer data(qoi_encode(pixels.data(), &format, &length), std::free);
  if (!data) throw std::runtime_error("the picture cannot be encoded");
  return {static_cast<const char*>(data.get()), size_t(length)};
}

Canvas::Canvas(glm::ivec2 size) : context(nullptr, cairo_destroy) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
  context.reset(cairo_create(surface));
  // The context holds its own reference, so it is now the surface's only owner.
  cairo_surface_destroy(surface);
  // A context made on a failed surface takes over its error, so one check covers both.
  if (const cairo_status_t status = cairo_status(*this)) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

Canvas::Canvas(const Image& image) : Canvas(image.size) {
  std::ranges::transform(image.pixels, PixelsOf(Surface()), [](Image::Pixel p) {
    // Opaque red of 16 becomes 0xff100000.
    return uint32_t(p.a) << 24 | p.r << 16 | p.g << 8 | p.b;
  });
  // Cairo must be told of pixels written behind its back.
  cairo_surface_mark_dirty(Surface());
}

Image Canvas::ToImage() const {
  Image image(
      {cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface())});
  const uint32_t* source = PixelsOf(Surface());
  std::transform(source, source + image.pixels.size(), image.pixels.begin(), [](uint32_t p) {
    return Image::Pixel{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
  });
  return image;
}

}  // namespace tg
