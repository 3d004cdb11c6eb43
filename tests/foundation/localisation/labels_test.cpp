/*
 * Exercises text that is filled in from elsewhere: a language table first, then a translation
 * server that answers later.
 */
#include "foundation/data/game_settings.h"
#include "foundation/localisation/language_manager.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "support/nginx.h"

namespace tg {
namespace {

using LabelsTest = GameTest;

TEST_F(LabelsTest, ALanguageTextFollowsTheLanguageEvenWhileHidden) {
  LanguageManager::Assets().AddTable("t.tsv", "key\tEnglish\tDeutsch\nt_day\tDay {0}\tTag {0}");
  Object& label = Spawn("{Text: {}, LanguageText: {key: t_day, formats: [7]}}");
  Step();
  EXPECT_EQ(label.Get<Text>()->GetText(), "Day 7");
  // Hidden before the switch, so the new text can't depend on the label being active.
  label.SetActive(false);
  LanguageManager::SetLanguage("Deutsch");
  EXPECT_EQ(label.Get<Text>()->GetText(), "Tag 7");
}

TEST_F(LabelsTest, AMachineTranslationReachesOnlyALabelThatStillExists) {
  // nginx fills in the query's q and tl arguments, so the reply echoes the text and target
  // language.
  const Nginx server(R"(return 200 '[[["$arg_q in $arg_tl"]]]';)");
  GameSettings::Instance().translationUrl = server.Url();
  const std::string yaml = "{Text: {text: wax}, TextAutoTranslate: {}}";
  // Destroyed straight after spawning, so nothing may be written to it.
  Spawn(yaml).Destroy();
  const Text& label = *Spawn(yaml).Get<Text>();
  EXPECT_TRUE(WaitUntil([&] { return label.GetText() == "wax in en-GB"; }, 1e5));
}

}  // namespace
}  // namespace tg
