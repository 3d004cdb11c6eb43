/*
 * Checks what the game asks of the machine it runs on: opening links, writing user files, and
 * telling its folder, culture and id. The first two tests use the device that the fixture
 * provides, a SimulatedDevice that records opened links. The last one switches to the real
 * machine, with environment variables steering it into a temporary folder.
 */
#include "platform/device/device.h"

#include "platform/base/paths.h"
#include "platform/device/simulated_device.h"
#include "platform/device/user_files.h"
#include "support/game_test.h"
#include "support/scoped_environment.h"

namespace tg {
namespace {

using DeviceTest = GameTest;

TEST_F(DeviceTest, OpensOnlyWebLinks) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "example.org",
                          "https://example.org/a b", "https://example.org/\nx", ""}) {
    EXPECT_FALSE(Device::Current().OpenLink(url)) << url;
  }
  EXPECT_TRUE(Device::Current().OpenLink("https://example.org/game?id=1"));
  // Holds the one good link, so the refused ones didn't reach the device either.
  EXPECT_THAT(PerRun<SimulatedDevice>().openedLinks,
              testing::ElementsAre("https://example.org/game?id=1"));
}

TEST_F(DeviceTest, FilesAreReplacedAndStayInTheUserFolder) {
  // The longer text goes first, and is waited for, so that leftovers would show: writing over it
  // without cutting the file would leave "shortger one".
  WriteUserFile("video_0.mp4", "a longer one").wait();
  const auto file = WriteUserFile("video_0.mp4", "short").get();
  ASSERT_EQ(file, Device::Current().UserFolder() / "video_0.mp4");
  EXPECT_EQ(ReadFile(*file), "short");
  for (const char* name : {"../escaped", "/tmp/escaped", "..", ""}) {
    EXPECT_EQ(WriteUserFile(name, "x").get(), std::nullopt) << name;
  }
}

TEST_F(DeviceTest, TheRealMachineGivesItsFolderItsCultureAndALastingId) {
  const TempFolder home;
  const ScopedEnvironment data("XDG_DATA_HOME", home.Path());
  const ScopedEnvironment fallbacks("LANGUAGE", "");
  Device::UseThisMachine("Maker", "Game");
  const std::string id = Device::Current().UniqueId();
  // Sets the device up afresh, as another start would, so the id must have been kept outside the
  // first one.
  Device::UseThisMachine("Maker", "Game");
  EXPECT_THAT(id, testing::SizeIs(32));
  EXPECT_EQ(Device::Current().UniqueId(), id);
  EXPECT_TRUE(equivalent(Device::Current().UserFolder(), home.Path() / "Maker/Game"));

  // The encoding is dropped and the underscore becomes a hyphen; the C locale names no language
  // and gives "en". LANG changes here without a new UseThisMachine, so the culture can't be fixed
  // at setup.
  for (const auto& [locale, culture] : {std::pair{"de_AT.UTF-8", "de-AT"}, {"C.UTF-8", "en"}}) {
    const ScopedEnvironment language("LANG", locale);
    EXPECT_EQ(Device::Current().CultureName(), culture);
  }
}

}  // namespace
}  // namespace tg
