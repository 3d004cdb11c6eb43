#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace tg {

/// Reads a JPEG picture a row at a time, as RGBA of full cover, so that a large one need never be
/// held whole.
class JpegRows {
 public:
  /// Null if the bytes are not such a picture.
  static std::optional<JpegRows> Open(std::string bytes);

  JpegRows(JpegRows&&) noexcept;
  JpegRows& operator=(JpegRows&&) noexcept;
  ~JpegRows();

  glm::ivec2 Size() const { return size; }

  /// The next row, `Size().x` pixels. False once the rows are read, or if the bytes go wrong.
  bool Next(std::span<uint32_t> row);

 private:
  struct Reading;

  explicit JpegRows(std::unique_ptr<Reading> reading);

  std::unique_ptr<Reading> reading;
  glm::ivec2 size{0};
};

}  // namespace tg
