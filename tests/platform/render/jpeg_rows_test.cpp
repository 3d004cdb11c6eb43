/*
 * Checks a JPEG reader that hands out one row at a time against SDL_image, which decodes the same
 * bytes whole. Encode makes the files in memory with libjpeg, so the tests need none on disk. JPEG
 * loses detail, so the rows are compared with the other decoder's result and not with the pixels
 * that went in.
 */
#include "platform/render/jpeg_rows.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include <cstring>

#include "platform/render/surface.h"

namespace tg {
namespace {

/// A picture of soft gradients and a few hard edges, as the bake writes a ground.
std::string Encode(glm::ivec2 size) {
  std::vector<unsigned char> rgb;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      rgb.push_back(static_cast<unsigned char>(x * 255 / size.x));
      rgb.push_back(static_cast<unsigned char>(y * 255 / size.y));
      // Blue jumps between 30 and 200 in tiles of 5 by 3 pixels, which gives the hard edges.
      rgb.push_back((x / 5 + y / 3) % 2 ? 200 : 30);
    }
  }
  jpeg_compress_struct encoder{};
  jpeg_error_mgr errors{};
  encoder.err = jpeg_std_error(&errors);
  jpeg_create_compress(&encoder);
  unsigned char* out = nullptr;
  unsigned long bytes = 0;
  // With out null, libjpeg allocates the buffer itself and grows it as needed; the caller must
  // free it, once its bytes are copied into the string.
  jpeg_mem_dest(&encoder, &out, &bytes);
  encoder.image_width = size.x;
  encoder.image_height = size.y;
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that must be set first.
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, 85, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  while (encoder.next_scanline < encoder.image_height) {
    // jpeg_write_scanlines advances next_scanline, which both picks the row and ends the loop.
    unsigned char* row = &rgb[size_t(encoder.next_scanline) * size.x * 3];
    jpeg_write_scanlines(&encoder, &row, 1);
  }
  jpeg_finish_compress(&encoder);
  jpeg_destroy_compress(&encoder);
  std::string file(reinterpret_cast<const char*>(out), bytes);
  std::free(out);
  return file;
}

TEST(JpegRowsTest, ReadsRowByRowWhatThePictureLibraryReadsWhole) {
  for (const glm::ivec2 size : {glm::ivec2{1, 1}, {37, 23}, {300, 17}}) {
    const std::string bytes = Encode(size);
    std::optional<JpegRows> rows = JpegRows::Open(bytes);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Size(), size);
    const Surface whole =
        AsRgba(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)));
    ASSERT_TRUE(whole) << IMG_GetError();
    std::vector<uint32_t> row(size.x);
    for (int y = 0; y < size.y; ++y) {
      ASSERT_TRUE(rows->Next(row)) << y;
      // A surface's pitch may exceed its width in bytes, so rows are compared one by one.
      EXPECT_EQ(std::memcmp(row.data(),
                            static_cast<const char*>(whole->pixels) + ptrdiff_t(y) * whole->pitch,
                            row.size() * 4),
                0)
          << size.x << "x" << size.y << " row " << y;
    }
    EXPECT_FALSE(rows->Next(row));
  }
}

TEST(JpegRowsTest, RefusesWhatIsNotAPictureAndReadsOneCutShortToItsEnd) {
  const std::string bytes = Encode({64, 64});
  // Nothing at all, a bare start marker, a header that breaks off, and a whole file whose first
  // four bytes are another format's.
  for (const std::string& wrong : {std::string(), std::string("\xff\xd8"), bytes.substr(0, 40),
                                   std::string("qoif") + bytes.substr(4)}) {
    EXPECT_FALSE(JpegRows::Open(wrong));
  }
  // Cut short after its header, the rest of it is grey, as the picture library reads it.
  std::optional<JpegRows> cut = JpegRows::Open(bytes.substr(0, bytes.size() / 2));
  ASSERT_TRUE(cut);
  std::vector<uint32_t> row(64);
  int rows = 0;
  while (cut->Next(row)) ++rows;
  EXPECT_EQ(rows, 64);
}

}  // namespace
}  // namespace tg
