#include "platform/render/smaller_copies.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace tg {
namespace {

/// Each level's size and pixels, as the copies hand them on.
struct Levels {
  std::vector<glm::ivec2> sizes;
  std::map<int, std::vector<uint32_t>> pixels;
};

/// Feeds the picture in bands of the given numbers of rows, in turn.
Levels Copy(glm::ivec2 size, const std::vector<uint32_t>& picture, std::vector<int> bands) {
  Levels made;
  SmallerCopies copies(size, 2,
                       [&](int level, int row, glm::ivec2 of, std::span<const uint32_t> rows) {
                         std::vector<uint32_t>& pixels = made.pixels[level];
                         // Rows come in order, each once.
                         EXPECT_EQ(pixels.size(), size_t(row) * of.x) << level;
                         pixels.insert(pixels.end(), rows.begin(), rows.end());
                       });
  made.sizes = copies.Sizes();
  for (int row = 0, band = 0; row < size.y; ++band) {
    const int rows = std::min(bands[band % bands.size()], size.y - row);
    copies.Add(std::span(picture).subspan(size_t(row) * size.x, size_t(rows) * size.x));
    row += rows;
  }
  return made;
}

TEST(SmallerCopiesTest, AreMeansOfFour) {
  struct Case {
    glm::ivec2 size;
    std::vector<uint32_t> pixels;
    std::vector<glm::ivec2> sizes;
    uint32_t firstOfLast;
  };
  const Case cases[] = {
      // Channels are averaged apart, rounding to the nearer.
      {{2, 2},
       {0xff000000, 0x01020304, 0x00000001, 0x00000002},
       {{2, 2}, {1, 1}, {1, 1}},
       0x40010102},
      // An odd side loses its last pixels, and no side goes below one.
      {{3, 1}, {0x04, 0x08, 0xff}, {{3, 1}, {1, 1}, {1, 1}}, 0x06},
      {{1, 3}, {0x04, 0x08, 0xff}, {{1, 3}, {1, 1}, {1, 1}}, 0x06},
      {{4, 2}, {0, 4, 8, 12, 0, 4, 8, 12}, {{4, 2}, {2, 1}, {1, 1}}, 6},
  };
  for (const Case& test : cases) {
    const Levels made = Copy(test.size, test.pixels, {1});
    EXPECT_EQ(made.sizes, test.sizes);
    for (size_t level = 0; level < made.sizes.size(); ++level) {
      const glm::ivec2 size = made.sizes[level];
      EXPECT_EQ(made.pixels.at(int(level)).size(), size_t(size.x) * size.y);
    }
    EXPECT_EQ(made.pixels.at(2).front(), test.firstOfLast) << test.size.x;
  }
}

TEST(SmallerCopiesTest, AreTheSameHoweverTheRowsCome) {
  std::mt19937 random(7);
  for (const glm::ivec2 size : {glm::ivec2{1, 1}, {5, 7}, {8, 4}, {33, 17}, {64, 262}}) {
    std::vector<uint32_t> picture(size_t(size.x) * size.y);
    for (uint32_t& pixel : picture) pixel = random();
    const Levels whole = Copy(size, picture, {size.y});
    for (const std::vector<int>& bands : {std::vector{1}, {2}, {3}, {5, 1}, {131}}) {
      EXPECT_EQ(Copy(size, picture, bands).pixels, whole.pixels) << size.x << "x" << size.y;
    }
  }
}

}  // namespace
}  // namespace tg
