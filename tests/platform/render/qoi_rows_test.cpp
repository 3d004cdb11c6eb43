/*
 * Checks a row-by-row QOI reader against SDL_image and against the source pixels. Picture draws
 * random pixels meant to call for every kind of step, Encode turns them into a file, and the
 * reader must give the same pixels back. Encode keeps the state a decoder rebuilds, namely the
 * last pixel, the table of seen colours and the current run, so its updates must stay in step with
 * the format.
 */
#include "platform/render/qoi_rows.h"

#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>
#include <random>

#include "platform/render/surface.h"

namespace tg {
namespace {

using Pixel = std::array<uint8_t, 4>;

// The sum is taken in int, so it does not wrap at 256: opaque black gives 255 * 11 = 2805, and
// slot 53.
int Slot(const Pixel& p) { return (p[0] * 3 + p[1] * 5 + p[2] * 7 + p[3] * 11) % 64; }

/// Writes a picture in the format, using each kind of step where it fits.
std::string Encode(glm::ivec2 size, const std::vector<Pixel>& pixels) {
  std::string bytes = "qoif";
  for (const uint32_t side : {uint32_t(size.x), uint32_t(size.y)}) {
    // Highest byte first: a width of 300 is written 00 00 01 2c.
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char(side >> shift & 0xff);
  }
  bytes += "\x04";
  bytes += '\0';
  std::array<Pixel, 64> seen{};
  Pixel last{0, 0, 0, 255};
  int run = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Pixel& p = pixels[i];
    if (p == last) {
      // Six bits hold the length less one. A run stops at 62, written 0xfd, because 0xfe and 0xff
      // mark full colours; the last pixel also ends it, as no later one would.
      if (++run == 62 || i + 1 == pixels.size()) bytes += char(0xc0 | (std::exchange(run, 0) - 1));
      continue;
    }
    if (run > 0) bytes += char(0xc0 | (std::exchange(run, 0) - 1));
    // Steps wrap around, as the channels do.
    const auto step = [&](int channel) { return (p[channel] - last[channel] + 384) % 256 - 128; };
    // From 254 to 2 is (2 - 254 + 384) % 256 - 128 = 4, not -252.
    const int dr = step(0), dg = step(1), db = step(2);
    // The table comes first as it can also restore another alpha; the short steps further down
    // carry none, so they need it unchanged.
    if (seen[Slot(p)] == p) {
      bytes += char(Slot(p));
    } else if (p[3] != last[3]) {
      bytes += "\xff";
      bytes.append(reinterpret_cast<const char*>(p.data()), 4);
    } else if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
      // Two bits a channel, offset by 2: steps of 1, 0 and -2 give 0x78.
      bytes += char(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
    } else if (dg >= -32 && dg <= 31 && dr - dg >= -8 && dr - dg <= 7 && db - dg >= -8 &&
               db - dg <= 7) {
      // Red and blue are stored relative to green: steps of 12, 10 and 5 give 0xaa 0xa3.
      bytes += char(0x80 | (dg + 32));
      bytes += char((dr - dg + 8) << 4 | (db - dg + 8));
    } else {
      bytes += "\xfe";
      bytes.append(reinterpret_cast<const char*>(p.data()), 3);
    }
    seen[Slot(p)] = last = p;
  }
  bytes += std::string(7, '\0') + "\x01";
  return bytes;
}

/// A picture of runs, small steps, large jumps, repeats of earlier colours and changes of cover.
std::vector<Pixel> Picture(glm::ivec2 size, std::mt19937& random) {
  std::vector<Pixel> pixels;
  Pixel p{10, 20, 30, 255};
  std::vector<Pixel> earlier{p};
  while (pixels.size() < size_t(size.x) * size.y) {
    switch (random() % 5) {
      case 0:
        break;
      case 1:
        for (auto& c : std::span(p).first(3)) c = uint8_t(c + int(random() % 4) - 2);
        break;
      case 2:
        // Blue stays put, so a green step of 5 can fit two bytes, while one of 20 needs the full
        // colour.
        p[1] = uint8_t(p[1] + int(random() % 60) - 30);
        p[0] = uint8_t(p[0] + p[1] % 7);
        break;
      case 3:
        p = earlier[random() % earlier.size()];
        break;
      default:
        p = {uint8_t(random()), uint8_t(random()), uint8_t(random()), uint8_t(random())};
    }
    earlier.push_back(p);
    // A third of the colours repeat 0 to 79 times, so some runs pass 62 and must be split.
    for (int repeat = int(random() % 3 == 0 ? random() % 80 : 1); repeat > 0; --repeat) {
      pixels.push_back(p);
    }
  }
  pixels.resize(size_t(size.x) * size.y);
  return pixels;
}

TEST(QoiRowsTest, ReadsRowByRowWhatThePictureLibraryReadsWhole) {
  std::mt19937 random(3);
  for (const glm::ivec2 size : {glm::ivec2{1, 1}, {7, 3}, {64, 40}, {300, 9}}) {
    const std::vector<Pixel> pixels = Picture(size, random);
    const std::string bytes = Encode(size, pixels);
    std::optional<QoiRows> rows = QoiRows::Open(bytes);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Size(), size);
    std::vector<uint32_t> read(size_t(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
      ASSERT_TRUE(rows->Next(std::span(read).subspan(size_t(y) * size.x, size.x))) << y;
    }
    std::vector<uint32_t> row(size.x);
    EXPECT_FALSE(rows->Next(row));

    const Surface whole =
        AsRgba(Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1)));
    ASSERT_TRUE(whole) << IMG_GetError();
    for (int y = 0; y < size.y; ++y) {
      EXPECT_EQ(std::memcmp(&read[size_t(y) * size.x],
                            static_cast<const char*>(whole->pixels) + ptrdiff_t(y) * whole->pitch,
                            size_t(size.x) * 4),
                0)
          << size.x << "x" << size.y << " row " << y;
    }
    // QOI is lossless, so the source pixels must come back too, which also tests Encode.
    EXPECT_EQ(std::memcmp(read.data(), pixels.data(), read.size() * 4), 0);
  }
}

TEST(QoiRowsTest, RefusesWhatIsNotSuchAPictureAndStopsWhereTheBytesEnd) {
  std::mt19937 random(5);
  const std::string bytes = Encode({16, 16}, Picture({16, 16}, random));
  const auto changed = [&](size_t at, char to) {
    std::string other = bytes;
    other[at] = to;
    return other;
  };
  // After the bare magic come a wrong magic, a channel count of 2, a width of 0x7f0010 with few
  // bytes behind it, and a header whose sides are both 0.
  for (const std::string& wrong :
       {std::string("qoif"), changed(0, 'p'), changed(12, 2), changed(5, '\x7f'),
        changed(7, 0).substr(0, 8) + std::string(6, '\0')}) {
    EXPECT_FALSE(QoiRows::Open(wrong));
  }

  std::optional<QoiRows> cut = QoiRows::Open(bytes.substr(0, bytes.size() / 2));
  ASSERT_TRUE(cut);
  std::vector<uint32_t> row(16);
  int rows = 0;
  while (cut->Next(row)) ++rows;
  // Unlike the JPEG reader, this one does not fill in missing rows.
  EXPECT_LT(rows, 16);
}

}  // namespace
}  // namespace tg
