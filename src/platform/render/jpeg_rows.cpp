#include "platform/render/jpeg_rows.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <csetjmp>

namespace tg {

/// What the decoder works on; it stays in one place, since the decoder points into it.
struct JpegRows::Reading {
  jpeg_decompress_struct decoder{};
  jpeg_error_mgr errors{};
  /// Where a fault in the decoder goes back to: it may not return to the call that met it.
  std::jmp_buf back{};
  std::string bytes;
  bool failed = false;

  Reading() {
    decoder.err = jpeg_std_error(&errors);
    errors.error_exit = [](j_common_ptr decoder) {
      std::longjmp(reinterpret_cast<Reading*>(decoder->client_data)->back, 1);
    };
    // A picture that ends early is read on with grey rows, as the picture library reads it.
    errors.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&decoder);
    decoder.client_data = this;
  }
  Reading(const Reading&) = delete;
  ~Reading() { jpeg_destroy_decompress(&decoder); }

  /// Begins decoding the bytes; false if they are not a picture.
  bool Begin() {
    if (setjmp(back)) return false;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) return false;
    decoder.out_color_space = JCS_EXT_RGBA;
    return jpeg_start_decompress(&decoder) != 0;
  }

  bool Read(unsigned char* row) {
    if (setjmp(back)) return false;
    return jpeg_read_scanlines(&decoder, &row, 1) == 1;
  }
};

std::optional<JpegRows> JpegRows::Open(std::string bytes) {
  if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
  auto reading = std::make_unique<Reading>();
  reading->bytes = std::move(bytes);
  if (!reading->Begin()) return std::nullopt;
  return JpegRows(std::move(reading));
}

JpegRows::JpegRows(std::unique_ptr<Reading> reading)
    : reading(std::move(reading)),
      size(int(this->reading->decoder.output_width), int(this->reading->decoder.output_height)) {}

JpegRows::JpegRows(JpegRows&&) noexcept = default;
JpegRows& JpegRows::operator=(JpegRows&&) noexcept = default;
JpegRows::~JpegRows() = default;

bool JpegRows::Next(std::span<uint32_t> row) {
  if (reading->failed || row.size() != size_t(size.x)) return false;
  if (reading->decoder.output_scanline >= reading->decoder.output_height) return false;
  if (!reading->Read(reinterpret_cast<unsigned char*>(row.data()))) reading->failed = true;
  return !reading->failed;
}

}  // namespace tg
