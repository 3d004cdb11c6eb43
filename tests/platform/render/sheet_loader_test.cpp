#include "platform/render/sheet_loader.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <ranges>
#include <thread>

#include "platform/base/error.h"
#include "platform/base/temp_folder.h"
#include "platform/render/texture.h"

namespace tg {
namespace {

/// Sheets of i * 8 by `rows` pixels, for i from 1, each row of its own colour.
std::vector<Sheet> MakeSheets(const TempFolder& folder, int count, int rows = 4) {
  std::vector<Sheet> sheets;
  for (int i = 1; i <= count; ++i) {
    Texture picture({i * 8, rows});
    for (int y = 0; y < rows; ++y) std::ranges::fill(picture.Row(y), 0xff000000u + y);
    const std::filesystem::path file = folder.Path() / fmt::format("{}.png", i);
    EXPECT_TRUE(picture.SavePng(file));
    sheets.push_back({.file = file, .pixels = {i * 8, rows}, .atlas = true});
  }
  return sheets;
}

/// Each level's pixels, checking that its rows come in order.
struct Gathered {
  std::map<int, std::vector<uint32_t>> levels;

  void Add(const SheetBand& band) {
    std::vector<uint32_t>& pixels = levels[band.level];
    EXPECT_EQ(pixels.size(), size_t(band.row) * band.size.x);
    pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
  }
};

TEST(SheetLoaderTest, DecodesOnWorkersWhatIsAskedForInBands) {
  const TempFolder folder;
  // Tall enough to come in several bands.
  const std::vector<Sheet> sheets = MakeSheets(folder, 4, 40'000);
  SheetLoader loader(3, 1, 1);
  for (const Sheet& sheet : sheets) loader.Request(sheet);
  // The last, which no worker may have begun, then the others, each begun or not: they come whole
  // however they are taken.
  for (const Sheet& sheet : std::views::reverse(sheets)) {
    Gathered gathered;
    if (const SheetLoader::Taken first = loader.Take(sheet); first.band) gathered.Add(*first.band);
    loader.Drain(sheet, 0, [&](const SheetBand& band) { gathered.Add(band); });
    EXPECT_TRUE(loader.Take(sheet).done);
    ASSERT_EQ(gathered.levels.size(), 2U);
    const glm::ivec2 size = sheet.pixels;
    EXPECT_EQ(gathered.levels[0].size(), size_t(size.x) * size.y);
    EXPECT_EQ(gathered.levels[1].size(), size_t(size.x / 2) * (size.y / 2));
    EXPECT_EQ(gathered.levels[0][size_t(size.x) * 300], 0xff000000u + 300);
    loader.Forget(sheet);
  }
}

TEST(SheetLoaderTest, LeavesOutTheLevelsBeforeTheFirstAsked) {
  const TempFolder folder;
  const std::vector<Sheet> sheets = MakeSheets(folder, 1);
  SheetLoader loader(1, 2, 1 << 20);
  Gathered gathered;
  loader.Drain(sheets[0], 1, [&](const SheetBand& band) { gathered.Add(band); });
  EXPECT_THAT(gathered.levels, testing::ElementsAre(testing::Key(1), testing::Key(2)));
}

TEST(SheetLoaderTest, DecodesHereWhatNoWorkerHasBegun) {
  const TempFolder folder;
  const std::vector<Sheet> sheets = MakeSheets(folder, 2);
  // No workers at all.
  SheetLoader loader(0, 1, 1);
  loader.Request(sheets[0]);
  EXPECT_FALSE(loader.Begun(sheets[0]));
  EXPECT_FALSE(loader.Take(sheets[0]).band);
  int bands = 0;
  loader.Drain(sheets[0], 0, [&](const SheetBand&) { ++bands; });
  EXPECT_EQ(bands, 2);
  EXPECT_TRUE(loader.Take(sheets[0]).done);

  // Forgotten, it is decoded again when next wanted.
  loader.Forget(sheets[0]);
  loader.Drain(sheets[0], 0, [&](const SheetBand&) { ++bands; });
  EXPECT_EQ(bands, 4);

  const Sheet missing{.file = folder.Path() / "missing.png", .pixels = {8, 4}};
  EXPECT_THROW(loader.Drain(missing, 0, [](const SheetBand&) {}), Error);
  EXPECT_THROW(loader.Drain(missing, 0, [](const SheetBand&) {}), Error);
  // Nor is a picture of another size than the bake noted taken for the sheet.
  const Sheet resized{.file = sheets[1].file, .pixels = {8, 8}};
  EXPECT_THROW(loader.Drain(resized, 0, [](const SheetBand&) {}), Error);
}

TEST(SheetLoaderTest, StopsAHeldWorkerWhenItsSheetIsForgotten) {
  const TempFolder folder;
  const std::vector<Sheet> sheets = MakeSheets(folder, 2, 40'000);
  SheetLoader loader(1, 1, 1);
  loader.Request(sheets[0]);
  loader.Request(sheets[1]);
  while (!loader.Begun(sheets[0])) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Held after its first band, the worker goes on to the next sheet once this one is forgotten.
  loader.Forget(sheets[0]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!loader.Begun(sheets[1]) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(loader.Begun(sheets[1]));
}

}  // namespace
}  // namespace tg
