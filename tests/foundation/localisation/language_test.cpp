/*
 * Feeds small tab-separated tables to the language manager and reads texts back by key. A lookup
 * goes from the wanted language to English and then to the key itself. The tests also cover how
 * the language is picked from the device or the save, how tables are checked for gaps, and how
 * placeholders are filled.
 */
#include "foundation/localisation/language.h"

#include "foundation/localisation/language_manager.h"
#include "foundation/save/save_prefs.h"
#include "platform/device/simulated_device.h"
#include "support/game_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LanguageTest : public GameTest {
 protected:
  static void AddTable(const std::string& lines) {
    LanguageManager::Assets().AddTable("t.tsv", "key\tEnglish\tDeutsch\tEspañol\r\n" + lines);
  }
};

TEST_F(LanguageTest, TablesAreUnescapedAndTheFirstDefinitionWins) {
  AddTable("t_hi\tHi\tHallo\tHola\r\n \n t_lines\t\"a\\nb\"\ta[*]b\tc\nt_hi\tYo\tNa\tEy");
  EXPECT_THAT(TakeLog(), ElementsAre("t.tsv:5: Exist key t_hi; line t_hi\tYo\tNa\tEy"));
  AddTable("t_hi\tLater\tSpäter\tLuego");
  EXPECT_EQ(ToLanguage("t_hi"), "Hi");
  EXPECT_EQ(LanguageManager::GetText("t_hi", "Español"), "Hola");
  EXPECT_EQ(ToLanguage("t_lines"), "a\nb");
  EXPECT_EQ(LanguageManager::GetText("t_lines", "Deutsch"), "a\nb");
}

TEST_F(LanguageTest, ALookupFallsBackToTheDefaultLanguageAndThenToTheKey) {
  AddTable("t_short\tOnly English\t\t");
  EXPECT_EQ(LanguageManager::GetText("t_short", "Deutsch"), "Only English");
  EXPECT_EQ(LanguageManager::GetText("t_short", "Elvish"), "Only English");
  TakeLog();
  // Two failed lookups of one key leave a single log entry.
  EXPECT_EQ(ToLanguage("t_absent") + ToLanguage("t_absent"), "t_absentt_absent");
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("t_absent")));
}

TEST_F(LanguageTest, TheDevicesLanguageServesUntilThePlayerChooses) {
  const auto startOn = [](const char* culture) {
    PerRun<SimulatedDevice>().cultureName = culture;
    LanguageManager::Reload();
    return ToLanguage("languageName");
  };
  EXPECT_EQ(startOn("fi-FI"), "English");
  EXPECT_EQ(startOn("de-AT"), "Deutsch");
  // A language taken from the device is not saved, so it can still follow the device on the next
  // start.
  EXPECT_EQ(SavePrefs::GetString("Language", "none"), "none");
  LanguageManager::SetLanguage("Español");
  EXPECT_EQ(startOn("de-AT"), "Español");
}

TEST_F(LanguageTest, TheCheckFindsGapsAndPlaceholdersThatDiffer) {
  EXPECT_THAT(LanguageManager::Assets().Check(), testing::IsEmpty());
  // t_fine passes because the order of placeholders may differ between languages; t_odd swaps {0}
  // for {1}.
  AddTable("t_fine\t{0} of {1}\t{1}: {0}\t{0}/{1}\nt_gap\tA\t\tC\nt_odd\t{0}\t{0}\t{1}");
  EXPECT_THAT(LanguageManager::Assets().Check(),
              ElementsAre("t.tsv:3: 't_gap' has no text in Deutsch",
                          "t.tsv:4: 't_odd' has other placeholders in Español"));
}

TEST_F(LanguageTest, AFieldWithAnUnknownKeyNamesItsFileAndLine) {
  const Node keys = Node::Parse("- languageName\n- t_absent", "menu.yaml");
  EXPECT_THAT(ErrorOf([&] { Value(keys).As<std::vector<TextKey>>(); }),
              HasSubstr("menu.yaml:2: there is no text 't_absent'"));
}

TEST(Format, IsSafeOnAnyText) {
  // An inserted argument is not expanded again, even if it looks like a placeholder.
  EXPECT_EQ(Format("{1}/{0} {1}", 3, "{0}"), "{0}/3 {0}");
  for (const char* text : {"{", "}{0", "{}", "{2}", "{-0}", "{0:x}", "{99999999999999999999999}"}) {
    EXPECT_EQ(Format(text, 1.5f), text);
  }
}

}  // namespace
}  // namespace tg
