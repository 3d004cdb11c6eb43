/*
 * Checks how images held in memory are decoded: colours come out premultiplied by their alpha, and
 * data that is cut short, foreign or over the size limit gives a false result instead of a
 * texture.
 */
#include "platform/render/texture.h"

#include <gmock/gmock.h>

#include "platform/base/paths.h"
#include "platform/base/temp_folder.h"

namespace tg {
namespace {

std::string PngOf(glm::ivec2 size) {
  const TempFolder folder;
  EXPECT_TRUE(Texture(size).SavePng(folder.Path() / "picture.png"));
  return ReadFile(folder.Path() / "picture.png");
}

TEST(TextureTest, DecodingPremultiplies) {
  // After the 14-byte header, 0xff starts a full RGBA pixel: red at alpha 0x80. Red 0xff scaled by
  // 0x80/0xff is 0x80, hence 0x80 in both end bytes of the result.
  const char qoi[] =
      "qoif\0\0\0\1\0\0\0\1\4\0"
      "\xff\xff\x00\x00\x80"
      "\0\0\0\0\0\0\0\1";
  const auto halfRed = Texture::Decode({qoi, sizeof qoi - 1});
  ASSERT_TRUE(halfRed);
  EXPECT_THAT(halfRed->Pixels(), testing::ElementsAre(0x80000080));
}

TEST(TextureTest, RefusesWhatIsBrokenOrTooLarge) {
  EXPECT_TRUE(Texture::Decode(PngOf({Texture::kLargest, 1})));
  EXPECT_FALSE(Texture::Decode(PngOf({1, Texture::kLargest + 1})));
  // Forty bytes still hold the 8-byte PNG signature and the 25-byte header chunk, so the size is
  // readable and what lacks is picture data.
  EXPECT_FALSE(Texture::Decode(PngOf({8, 8}).substr(0, 40)));
  EXPECT_FALSE(Texture::Decode("<html>Not found</html>"));
  EXPECT_FALSE(Texture::Decode(""));
}

}  // namespace
}  // namespace tg
