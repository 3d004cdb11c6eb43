/*
 * Checks the settings as shipped, then how single values are overridden by name from text. An
 * override changes the shared instance that the static getters read, and a bad one is reported as
 * an error.
 */
#include "foundation/data/game_settings.h"

#include "support/game_test.h"

namespace tg {
namespace {

using GameSettingsTest = GameTest;
using testing::HasSubstr;

TEST_F(GameSettingsTest, TheGameShipsWithItsSwitchesOffAndNoAddresses) {
  const GameSettings& shipped = GameSettings::Instance();
  EXPECT_FALSE(shipped.openMap || shipped.testService);
  EXPECT_EQ(shipped.clockUrl + shipped.translationUrl + shipped.backupUrl + shipped.crossPromoUrl,
            "");
}

TEST_F(GameSettingsTest, OverridesAddUpAndAreChecked) {
  GameSettings::Override("openMap", "true");
  // The value holds a colon, a space and a hash, which YAML would treat as syntax. It must arrive
  // whole, and the earlier override must survive it.
  GameSettings::Override("clockUrl", "http://localhost/a: #b");
  EXPECT_TRUE(GameSettings::OpenMap());
  EXPECT_EQ(GameSettings::Instance().clockUrl, "http://localhost/a: #b");
  // The error quotes the offending part: the name if no such setting exists, the value if it does
  // not fit the setting's type.
  EXPECT_THAT(ErrorOf([] { GameSettings::Override("openMop", "true"); }), HasSubstr("openMop"));
  EXPECT_THAT(ErrorOf([] { GameSettings::Override("openMap", "maybe"); }), HasSubstr("maybe"));
}

}  // namespace
}  // namespace tg
