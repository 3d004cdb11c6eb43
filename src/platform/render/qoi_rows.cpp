/*
 * Unpacks QOI bytes one pixel at a time, from the top row down. Each pixel is coded against those
 * before it, so the last pixel, the table of seen ones and any unfinished run carry over between
 * calls, and no row can be skipped. Opening checks the header alone; pixel data that ends early
 * shows up as a false from `Next`.
 */
#include "platform/render/qoi_rows.h"

#include <cstring>

namespace tg {
namespace {

constexpr uint8_t kRgb = 0xfe, kRgba = 0xff;
constexpr int kHeaderBytes = 14;
// The bake makes no page larger than this a side.
constexpr uint32_t kLargestSide = 16384;

uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t number = 0;
  for (size_t i = 0; i < 4; ++i) number = number << 8 | uint8_t(bytes[at + i]);
  return number;
}

}  // namespace

std::optional<QoiRows> QoiRows::Open(std::string bytes) {
  if (bytes.size() < kHeaderBytes || !bytes.starts_with("qoif")) return std::nullopt;
  const uint32_t width = BigEndian(bytes, 4), height = BigEndian(bytes, 8);
  const auto channels = uint8_t(bytes[12]);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
    return std::nullopt;
  // The count is only checked: three-channel pictures also come out as four bytes, with alpha
  // starting at 255.
  if (channels != 3 && channels != 4) return std::nullopt;
  return QoiRows(std::move(bytes), {int(width), int(height)});
}

bool QoiRows::Next(std::span<uint32_t> row) {
  if (rowsRead == size.y || row.size() != size_t(size.x)) return false;
  for (uint32_t& each : row) {
    if (!NextPixel()) return false;
    std::memcpy(&each, pixel.data(), sizeof each);
  }
  ++rowsRead;
  return true;
}

std::optional<uint8_t> QoiRows::Byte() {
  if (at >= bytes.size()) return std::nullopt;
  return uint8_t(bytes[at++]);
}

bool QoiRows::NextPixel() {
  // A run may cross the end of a row, so what is left of it waits here for the next call.
  if (repeats > 0) {
    --repeats;
    return true;
  }
  const std::optional<uint8_t> tag = Byte();
  if (!tag) return false;
  if (*tag == kRgb || *tag == kRgba) {
    // The three-byte form leaves alpha as it was.
    for (size_t channel = 0; channel < (*tag == kRgb ? 3U : 4U); ++channel) {
      const std::optional<uint8_t> value = Byte();
      if (!value) return false;
      pixel[channel] = *value;
    }
  } else {
    switch (*tag >> 6) {
      case 0:  // one seen before, by its place in the table
        pixel = seen[*tag & 0x3f];
        break;
      case 1:  // small steps of each colour from the last
        // Two bits hold 0 to 3 for steps of -2 to 1, and the cast wraps: 255 and a step of 1 give
        // 0.
        pixel[0] = uint8_t(pixel[0] + (*tag >> 4 & 3) - 2);
        pixel[1] = uint8_t(pixel[1] + (*tag >> 2 & 3) - 2);
        pixel[2] = uint8_t(pixel[2] + (*tag & 3) - 2);
        break;
      case 2: {  // a step of green, and of red and blue beside it
        const std::optional<uint8_t> more = Byte();
        if (!more) return false;
        const int green = (*tag & 0x3f) - 32;
        // Tag 0xa1 with 0x97 after it gives green 1, red 1 + 1 = 2 and blue 1 - 1 = 0.
        pixel[0] = uint8_t(pixel[0] + green + (*more >> 4) - 8);
        pixel[1] = uint8_t(pixel[1] + green);
        pixel[2] = uint8_t(pixel[2] + green + (*more & 0xf) - 8);
        break;
      }
      default:  // the last again, this many times more
        // This call yields one pixel itself, so a tag of 0xc4 makes five in all.
        repeats = *tag & 0x3f;
        break;
    }
  }
  seen[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64] = pixel;
  return true;
}

}  // namespace tg
