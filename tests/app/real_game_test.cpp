/*
 * Runs the built game as a separate process on a virtual display and judges it by what it shows,
 * prints, returns and leaves on disk. The first test compares the live screen with pictures that
 * the playtest program draws beforehand. The others start the game with something lacking and
 * check that it ends with status 1 and a message that helps. Each test has its own fixture, and so
 * its own home folder.
 */
#include <gmock/gmock.h>
#include <glm/gtc/packing.hpp>

#include "platform/base/error.h"
#include "platform/base/paths.h"
#include "platform/base/temp_folder.h"
#include "platform/prefs/preferences.h"
#include "support/process.h"
#include "support/virtual_display.h"

namespace tg {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Whether two pictures show the same screen, give or take what moves on it.
bool LookAlike(const Texture& a, const Texture& b) {
  // Looks at one pixel in 97 to be quick: 921600 pixels at 1280x720 make 9502 samples. More than
  // 60% of them must agree, which leaves room for whatever is animated.
  constexpr size_t kStride = 97;
  constexpr float kSameColor = 0.1f, kSameShare = 0.6f;
  // Also turns away a screen that has not yet taken its new size after a resize, and keeps the
  // loop from reading past the smaller picture.
  if (a.Size() != b.Size()) return false;
  float same = 0, all = 0;
  for (size_t i = 0; i < a.Pixels().size(); i += kStride, ++all) {
    // Vec3 drops the alpha, and the channels run from 0 to 1. A pixel with one channel off by 25
    // of 255 is at a distance of 0.098 and still counts as the same; 26 gives 0.102 and does not.
    same += glm::distance(Vec3(glm::unpackUnorm4x8(a.Pixels()[i])),
                          Vec3(glm::unpackUnorm4x8(b.Pixels()[i]))) < kSameColor;
  }
  // `all` is a float, so this is a true share. Two empty pictures give 0/0, which compares false.
  return same / all > kSameShare;
}

/// The release build as a player starts it, in a home of its own and with no sound device.
class RealGameTest : public testing::Test {
 protected:
  Process Start(const std::string& display,
                const fs::path& program = ReleaseProgram("tallowgate")) const {
    // `env -i` starts from an empty environment, so nothing set on the machine that runs the tests
    // reaches the game; it gets just the variables named here.
    return {home.Path(),
            {"env", "-i", "HOME=" + home.Path().string(), "DISPLAY=" + display,
             "SDL_AUDIODRIVER=dummy", program}};
  }

  struct Pictures {
    std::unique_ptr<Texture> title, doors;
  };

  /// What the game should look like, drawn without a window.
  static Pictures Expected(const std::string& size) {
    // The folder lasts only for this call, so both pictures are decoded into memory before it
    // returns.
    const TempFolder shots;
    Process playtest(shots.Path(), {ReleaseProgram("playtest"), "gallery", ".", "--only",
                                    "title_screen", "--size", size});
    if (playtest.Wait() != 0) Fail("playtest failed: {}", playtest.Output());
    return {Texture::Decode(ReadFile(shots.Path() / "title_screen.png")),
            Texture::Decode(ReadFile(shots.Path() / "title_doors.png"))};
  }

  TempFolder home;
};

TEST_F(RealGameTest, ShowsTheTitleFollowsTheWindowTakesAClickAndClosesCleanly) {
  const Pictures wide = Expected("1280x720"), narrow = Expected("1024x768");
  VirtualDisplay display;
  Process game = Start(display.Name());
  // Takes a new picture at each call, so RunsUntil can poll it until the game has caught up.
  const auto shows = [&](const Texture& screen) { return LookAlike(*display.Picture(), screen); };

  ASSERT_TRUE(game.RunsUntil([&] { return display.FindWindow("Tallowgate") && display.HasIcon(); }))
      << game.Output();
  ASSERT_TRUE(game.RunsUntil([&] { return shows(*wide.title); })) << game.Output();

  display.Resize(narrow.title->Size());
  ASSERT_TRUE(game.RunsUntil([&] { return shows(*narrow.title); })) << game.Output();

  // The curtain takes clicks until it is quite open, so the first may not count.
  const Vec2 startButton = Vec2(narrow.title->Size()) * Vec2(0.5f, 0.11f);
  // Clicks before every look, at (512, 84.48) on the 1024x768 window, until the doors appear.
  EXPECT_TRUE(game.RunsUntil([&] {
    display.Click(startButton);
    return shows(*narrow.doors);
  }));

  display.Close();
  EXPECT_EQ(game.Wait(), 0) << game.Output();
  // Searches the whole home, so the test does not depend on the folder that the game picks for its
  // preferences.
  const fs::recursive_directory_iterator files(home.Path());
  EXPECT_TRUE(std::any_of(begin(files), end(files),
                          [](const fs::path& file) { return file.filename() == "prefs.sqlite"; }));
}

TEST_F(RealGameTest, WithoutADisplaySaysSoInOneLine) {
  Process game = Start("");
  EXPECT_EQ(game.Wait(), 1);
  // Compares the whole output, so any further line would fail the test too.
  EXPECT_EQ(game.Output(), "Tallowgate: there is no display to open a window on\n");
}

TEST_F(RealGameTest, WithoutBakedArtSaysWhatToDo) {
  // The program is copied alone into a build/release folder, with no content or baked art around
  // it.
  const fs::path copy = home.Path() / "build/release/tallowgate";
  fs::create_directories(copy.parent_path());
  fs::copy_file(ReleaseProgram("tallowgate"), copy);
  const VirtualDisplay display;
  Process game = Start(display.Name(), copy);
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_THAT(game.Output(), HasSubstr("./play.sh"));
}

TEST_F(RealGameTest, AMissingFileIsNamedAndTheSaveKept) {
  const fs::path save = home.Path() / ".local/share/Wardenlight/Tallowgate";
  {
    // The inner scope ends this Preferences object before the game opens the same folder.
    Preferences prefs;
    prefs.Open(save);
    prefs.SetString("PlayerName", "Ann");
    prefs.Commit();
  }
  // The game as it is built, with all its files but one.
  const fs::path game = home.Path() / "game", program = game / "build/release/tallowgate";
  fs::create_directories(program.parent_path());
  fs::copy_file(ReleaseProgram("tallowgate"), program);
  // Makes real folders but links the files. The renames below then move a link, and the true
  // content and baked art stay where they are.
  const auto linkAll = [](const fs::path& from, const fs::path& to) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
      const fs::path copy = to / fs::relative(entry.path(), from);
      if (entry.is_directory()) {
        fs::create_directories(copy);
      } else {
        fs::create_symlink(entry.path(), copy);
      }
    }
  };
  linkAll(ContentFolder(), game / "content");
  linkAll(BakedFolder(), game / "build/baked");

  const VirtualDisplay display;
  for (const char* missing : {"content/data/Language.yaml", "content/scenes/GameStart.yaml",
                              "build/baked/atlas/interface1.qoi"}) {
    SCOPED_TRACE(missing);
    // One file is moved aside for each pass and put back at its end, so the message can only be
    // about that one. The checks in between are EXPECTs, which let the loop go on to restore the
    // file after a failure.
    fs::rename(game / missing, home.Path() / "aside");
    Process started = Start(display.Name(), program);
    EXPECT_EQ(started.Wait(), 1);
    EXPECT_THAT(started.Output(), testing::AllOf(testing::StartsWith("Tallowgate: "),
                                                 HasSubstr(missing), HasSubstr(" is missing")));
    fs::rename(home.Path() / "aside", game / missing);
  }

  Preferences prefs;
  prefs.Open(save);
  EXPECT_EQ(prefs.GetString("PlayerName"), "Ann");
  // The name must still read back, and nothing in the folder may be marked as damaged, after three
  // failed starts.
  for (const auto& file : fs::directory_iterator(save))
    EXPECT_THAT(file.path().string(), testing::Not(HasSubstr("damaged")));
}

}  // namespace
}  // namespace tg
