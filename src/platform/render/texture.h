#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/base/handle.h"

namespace tg {

/// A picture that is made or changed at run time. It needs no graphics device: the painter uploads
/// the rows that have changed when it is next drawn. Pixels are premultiplied RGBA, the top row
/// first.
class Texture : public Tracked {
 public:
  /// The longest side that `Decode` accepts.
  static constexpr int kLargest = 4096;

  /// Reads a PNG, JPEG or QOI file. Null if it is broken or too large.
  static std::unique_ptr<Texture> Decode(std::string_view bytes);

  explicit Texture(glm::ivec2 size)
      : size(size), pixels(size_t(size.x) * size.y), changed(0, size.y) {}

  glm::ivec2 Size() const { return size; }
  std::span<const uint32_t> Pixels() const { return pixels; }
  /// A row to write to.
  std::span<uint32_t> Row(int y);

  /// The whole of it, one art unit to a pixel, with the pivot at its centre.
  Sprite ToSprite() const;
  bool SavePng(const std::filesystem::path& file) const;

  /// The first row that was written since the last call, and the one after the last.
  glm::ivec2 TakeChangedRows() const { return std::exchange(changed, {size.y, 0}); }
  /// Whether a row was written since they were last taken.
  bool HasChangedRows() const { return changed.x < changed.y; }

 private:
  glm::ivec2 size;
  std::vector<uint32_t> pixels;
  mutable glm::ivec2 changed;
};

}  // namespace tg
