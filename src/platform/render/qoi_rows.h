#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <string>

namespace tg {

/// Reads a picture of the quite-OK format, which the bake writes, a row at a time: a large one
/// need never be held whole. Pixels come as RGBA, four bytes in that order.
class QoiRows {
 public:
  /// Null if the bytes don't begin as such a picture of three or four channels.
  static std::optional<QoiRows> Open(std::string bytes);

  glm::ivec2 Size() const { return size; }

  /// The next row, `Size().x` pixels. False if the bytes end or go wrong before it is whole; a
  /// picture's last row is followed by nothing.
  bool Next(std::span<uint32_t> row);

 private:
  using Pixel = std::array<uint8_t, 4>;

  QoiRows(std::string bytes, glm::ivec2 size) : bytes(std::move(bytes)), size(size) {}
  std::optional<uint8_t> Byte();
  bool NextPixel();

  std::string bytes;
  size_t at = 14;
  glm::ivec2 size;
  int rowsRead = 0;
  Pixel pixel{0, 0, 0, 255};
  std::array<Pixel, 64> seen{};
  int repeats = 0;
};

}  // namespace tg
