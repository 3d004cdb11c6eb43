#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>
#include <glm/glm.hpp>

namespace tg {

/// Premultiplied pixels, row by row from the top.
struct Image {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  explicit Image(glm::ivec2 size) : size(size), pixels(size_t(size.x) * size.y) {}
  static Image FromQoi(std::string_view bytes);

  Pixel& At(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
  Image Crop(glm::ivec2 corner, glm::ivec2 extent) const;
  std::string ToQoi() const;

  glm::ivec2 size;
  std::vector<Pixel> pixels;
};

/// Something for cairo to draw on, transparent at first. Converts to the `cairo_t*` that draws.
class Canvas {
 public:
  explicit Canvas(glm::ivec2 size);
  explicit Canvas(const Image& image);

  operator cairo_t*() const { return context.get(); }
  cairo_surface_t* Surface() const { return cairo_get_target(context.get()); }
  Image ToImage() const;

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

}  // namespace tg
