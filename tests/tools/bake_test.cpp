/*
 * Runs the release build's bake program on small SVG drawings and checks the files it writes. Draw
 * puts a drawing below content/art in a temporary folder, Bake runs the program there, and the
 * tests read the sprite list, images or error text that result. A test may draw and bake several
 * times in the same folder, which is how changes and removals are checked.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/paths.h"

namespace tg {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// Runs the real bake on a few drawings in a folder of its own.
class BakeTest : public testing::Test {
 protected:
  BakeTest() {
    // mkdtemp writes the unique name over the X's, so it needs a string it may change.
    std::string pattern = fs::temp_directory_path() / "tallowgate-bake-XXXXXX";
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder / "content/art");
  }
  ~BakeTest() override { fs::remove_all(folder); }

  // The attributes go on the svg element itself, and drawing the same name again replaces the
  // file. The folder must exist already, so names with a slash need theirs made first.
  void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
    std::ofstream(folder / "content/art" / (name + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' data-density='1' " << attributes << ">" << body
        << "</svg>";
  }

  // The program works from the current folder, hence the cd: it reads content and writes
  // build/baked there. Each run replaces the errors file.
  bool Bake() {
    const fs::path program = BakedFolder().parent_path() / "release/bake";
    const auto command = fmt::format("cd '{}' && '{}' 2>errors", folder.string(), program.string());
    return std::system(command.c_str()) == 0;
  }

  fs::path folder;
};

TEST_F(BakeTest, PartsAreTrimmedAroundTheirJointsAndNineSlicesAreNot) {
  Draw("imp", "viewBox='-50 -100 100 100' data-parts=''",
       "<g id='leg'><rect y='-20' width='10' height='10'/></g>"
       "<g id='head' data-pivot='10 -60'><rect y='-80' width='20' height='20'/></g>");
  Draw("panel", "viewBox='0 0 40 40' data-slice='1 2 3 4'", "<rect width='5' height='5'/>");
  ASSERT_TRUE(Bake());

  const std::string list = ReadFile(folder / "build/baked/sprites.txt");
  // Lengths are measured from the pivot at (10, -60), with y upwards. The view box spans -50 to 50
  // across, so it becomes -60 to 40. The drawn square spans -10 to 10 and 0 to 20, and with 2
  // units of margin it is -12 -2 12 22.
  EXPECT_THAT(list, HasSubstr("sprite imp/head -60 -60 40 40 -12 -2 12 22 "));
  EXPECT_THAT(list, ContainsRegex("part imp leg 0 -?0\npart imp head 10 60\n"));
  // The drawing fills just 5 by 5 units, yet the second box is the full 40 by 40, so nothing was
  // trimmed. The slice 1 2 3 4 is listed as 1 4 3 2. A zero may carry a minus sign.
  EXPECT_THAT(list, ContainsRegex("sprite panel 0 -40 40 -?0 0 -40 40 -?0 [^\n]* 1 4 3 2\n"));
}

TEST_F(BakeTest, WhatABattleDrawsSharesItsPagesAndTheMenusKeepOffAndBothKeepARoomForGlyphs) {
  // The menus' own pages go with their scene; the others stay.
  const std::pair<std::string, std::string> cases[] = {
      {"towers/keep", "battle1"},  {"enemies/imp", "battle1"},
      {"effects/puff", "battle1"}, {"hud/ring", "battle1"},
      {"white", "battle1"},        {"scenery/oak", "field1"},
      {"ui/panel", "interface1"},  {"icons/gold", "interface1"},
      {"shop/chest", "menus1"},    {"hud/banner_victory", "interface1"},
  };
  for (const auto& [name, page] : cases) {
    fs::create_directories((folder / "content/art" / name).parent_path());
    Draw(name, "viewBox='0 0 8 8'", "<rect width='8' height='8'/>");
  }
  ASSERT_TRUE(Bake());

  std::map<std::string, std::string> pages;
  std::map<std::string, std::string> lines;
  std::ifstream list(folder / "build/baked/sprites.txt");
  std::string sheet;
  // The list gives a sheet line and then the sprites on it, so a sprite belongs to the last sheet
  // read. `lines` holds both sorts of line by name, for the checks below.
  for (std::string line; std::getline(list, line);) {
    std::istringstream words(line);
    std::string kind, name;
    words >> kind >> name;
    if (kind == "sheet") sheet = fs::path(name).stem();
    if (kind == "sheet") lines[sheet] = line;
    if (kind == "sprite") pages[name] = sheet;
    if (kind == "sprite") lines[name] = line;
  }
  for (const auto& [name, page] : cases) EXPECT_EQ(pages[name], page) << name;

  // A room lies below the sprites, as wide as the page and 256 rows high where the page is not
  // of the largest size.
  for (const std::string page : {"battle1", "interface1", "menus1"}) {
    // A room is listed like a sprite, under "rooms/" and the name of its page.
    EXPECT_EQ(pages["rooms/" + page], page);
    EXPECT_THAT(lines[page], HasSubstr(" 4096 "));
    EXPECT_THAT(lines[page], EndsWith(page == "menus1" ? " 2" : " 1"));
    std::istringstream words(lines["rooms/" + page]);
    std::vector<std::string> fields{std::istream_iterator<std::string>(words), {}};
    // Stops the test before the indexing below could run past the end of a shorter line.
    ASSERT_EQ(fields.size(), 18) << page;
    EXPECT_EQ(fields[10] + fields[11] + fields[12], "011") << page;  // from its left to its foot
    EXPECT_EQ(fields[4] + " " + fields[5], "4096 256") << page;
  }
  // The scenery page draws no text, so it has no room and is not widened for one.
  EXPECT_FALSE(pages.contains("rooms/field1"));
  EXPECT_THAT(lines["field1"], Not(HasSubstr(" 4096 4096 1")));
}

TEST_F(BakeTest, OnlyWhatChangedIsWrittenAndWhatIsGoneIsRemoved) {
  // The wide sky is baked to an image of its own, while the small dot goes onto an atlas page.
  // That lets one bake show both a file that must change and one that must not.
  const fs::path sky = folder / "build/baked/art/sky.qoi";
  const fs::path atlas = folder / "build/baked/atlas/field1.qoi";
  Draw("sky", "viewBox='0 0 800 8'", "<rect width='800' height='8'/>");
  Draw("dot", "viewBox='0 0 8 8'", "<rect width='8' height='8' fill='red'/>");
  ASSERT_TRUE(Bake());
  const auto skyTime = fs::last_write_time(sky);
  // Kept before the next bake writes over the file.
  const std::string red = ReadFile(atlas);

  Draw("dot", "viewBox='0 0 8 8'", "<rect width='8' height='8' fill='blue'/>");
  ASSERT_TRUE(Bake());
  EXPECT_NE(ReadFile(atlas), red);
  // An equal time means that the second bake did not write the sky again, even with the same
  // bytes.
  EXPECT_TRUE(fs::last_write_time(sky) == skyTime);

  fs::remove(folder / "content/art/sky.svg");
  ASSERT_TRUE(Bake());
  EXPECT_FALSE(fs::exists(sky));
}

TEST_F(BakeTest, EveryFaultyDrawingIsNamed) {
  Draw("torn", "viewBox='0 0 8 8'", "\n<g>");
  Draw("loose", "viewBox='0 0 8 8' data-parts=''", "<rect width='8' height='8'/>");
  EXPECT_FALSE(Bake());
  const std::string errors = ReadFile(folder / "errors");
  EXPECT_THAT(errors, HasSubstr("art/torn.svg: line 2"));
  EXPECT_THAT(errors, HasSubstr("art/loose.svg: a <rect> lies outside"));
}

}  // namespace
}  // namespace tg
