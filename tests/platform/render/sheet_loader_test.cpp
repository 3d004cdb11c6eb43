#include "platform/render/sheet_loader.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/temp_folder.h"
#include "platform/render/texture.h"

namespace tg {
namespace {

/// Sheets of i * 8 by 4 pixels, for i from 1, each of one colour.
std::vector<Sheet> MakeSheets(const TempFolder& folder, int count) {
  std::vector<Sheet> sheets;
  for (int i = 1; i <= count; ++i) {
    Texture picture({i * 8, 4});
    for (int y = 0; y < 4; ++y) std::ranges::fill(picture.Row(y), 0xff000000u + i);
    const std::filesystem::path file = folder.Path() / fmt::format("{}.png", i);
    EXPECT_TRUE(picture.SavePng(file));
    sheets.push_back({.file = file, .pixels = {i * 8, 4}, .atlas = true});
  }
  return sheets;
}

/// Which of the sheets are decoded, once those that are awaited are.
std::vector<bool> Decoded(SheetLoader& loader, const std::vector<Sheet>& sheets, size_t awaited) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const auto count = [&] {
    return std::ranges::count_if(sheets,
                                 [&](const Sheet& sheet) { return loader.Find(sheet) != nullptr; });
  };
  while (size_t(count()) < awaited && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Long enough for a worker that should not start one to have started it.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::vector<bool> found;
  found.reserve(sheets.size());
  for (const Sheet& sheet : sheets) found.push_back(loader.Find(sheet) != nullptr);
  return found;
}

TEST(SheetLoaderTest, SmallerCopiesAreMeansOfFour) {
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
      {{4, 2}, {0, 4, 8, 12, 0, 4, 8, 12}, {{4, 2}, {2, 1}, {1, 1}}, 6},
  };
  for (const Case& test : cases) {
    SheetPixels sheet(test.size, test.pixels);
    sheet.AddSmallerCopies(2);
    std::vector<glm::ivec2> sizes;
    for (const SheetPixels::Level& level : sheet.Levels()) {
      sizes.push_back(level.size);
      EXPECT_EQ(level.pixels.size(), size_t(level.size.x) * level.size.y);
    }
    EXPECT_EQ(sizes, test.sizes);
    EXPECT_EQ(sheet.Levels().back().pixels.front(), test.firstOfLast) << test.size.x;
  }
}

TEST(SheetLoaderTest, DecodesOnWorkersWhatIsAskedFor) {
  const TempFolder folder;
  const std::vector<Sheet> sheets = MakeSheets(folder, 6);

  SheetLoader loader(3, 1);
  for (const Sheet& sheet : sheets) loader.Request(sheet);
  // Waiting on the last pulls it to the front; the others come in their turn.
  for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
    const auto pixels = loader.Wait(*sheet);
    const auto& levels = pixels->Levels();
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[0].size, sheet->pixels);
    EXPECT_EQ(levels[1].size, sheet->pixels / 2);
    for (const SheetPixels::Level& level : levels) {
      EXPECT_EQ(level.pixels.size(), size_t(level.size.x) * level.size.y);
      EXPECT_THAT(std::vector(level.pixels.begin(), level.pixels.end()),
                  testing::Each(0xff000000u + uint32_t(sheet->pixels.x / 8)));
    }
    EXPECT_EQ(loader.Find(*sheet), pixels);
  }

  // Forgotten pixels go, and are decoded again when next wanted.
  loader.Forget(sheets[0]);
  EXPECT_FALSE(loader.Find(sheets[0]));
  EXPECT_EQ(loader.Wait(sheets[0])->Levels()[0].size, sheets[0].pixels);

  const Sheet missing{.file = folder.Path() / "missing.png"};
  EXPECT_THROW(loader.Wait(missing), Error);
  EXPECT_THROW(loader.Wait(missing), Error);
}

TEST(SheetLoaderTest, HoldsNoMoreThanItsBudgetOfWhatIsNotWanted) {
  const TempFolder folder;
  // Of 128, 256, 384, 512 and 640 bytes, against a budget of 400.
  const std::vector<Sheet> sheets = MakeSheets(folder, 5);
  SheetLoader loader(4, 1, 400);
  for (const Sheet& sheet : sheets) loader.Request(sheet);
  // In the order asked, while what is held and the next come to no more than the budget.
  EXPECT_THAT(Decoded(loader, sheets, 2), testing::ElementsAre(true, true, false, false, false));
  loader.Forget(sheets[0]);
  EXPECT_THAT(Decoded(loader, sheets, 1), testing::ElementsAre(false, true, false, false, false));
  loader.Forget(sheets[1]);
  EXPECT_THAT(Decoded(loader, sheets, 1), testing::ElementsAre(false, false, true, false, false));

  // One that is waited for goes past the rest, budget or not, and holds the budget too.
  EXPECT_EQ(loader.Wait(sheets[4])->Levels()[0].size, sheets[4].pixels);
  loader.Forget(sheets[2]);
  EXPECT_THAT(Decoded(loader, sheets, 1), testing::ElementsAre(false, false, false, false, true));

  // Larger than the budget, it goes once nothing else is held.
  loader.Forget(sheets[4]);
  EXPECT_THAT(Decoded(loader, sheets, 1), testing::ElementsAre(false, false, false, true, false));
}

}  // namespace
}  // namespace tg
