/*
 * Pins down how numbers and strings are laid out in the preferences store, and what comes back
 * when an entry is old, damaged or out of range. Numbers are stored as encoded floats under
 * encoded keys, with plain numbers from older saves as a second source. SavePrefsValue sits on top
 * and posts an event when its number changes.
 */
#include "foundation/save/save_prefs.h"

#include <limits>

#include "foundation/events/event_dispatcher.h"
#include "foundation/save/encoding_data.h"
#include "foundation/save/save_prefs_value.h"
#include "platform/prefs/preferences.h"
#include "support/game_test.h"

namespace tg {
namespace {

class SavePrefsTest : public GameTest {
 protected:
  Preferences& store = PerRun<Preferences>();
};

// If this fails, every player's save has just become unreadable.
TEST_F(SavePrefsTest, TheStoredFormNeverChanges) {
  SavePrefs::SetInt("Gem", 5);
  SavePrefs::SetFloat("VolumeSound", 0.3f);
  SavePrefs::SetString("PlayerName", "Wren");
  // Numbers have both key and value encoded, while a string keeps its name and text as they are.
  const Preferences::Values expected{
      {"R2Vt", "KCnKaw=="}, {"Vm9sdW1lU291bmQ=", "wsLDaQ=="}, {"PlayerName", "Wren"}};
  EXPECT_EQ(store.All(), expected);
  EXPECT_EQ(SavePrefs::GetFloat("VolumeSound"), 0.3f);
}

TEST_F(SavePrefsTest, IntegersPassThroughAFloat) {
  using Limits = std::numeric_limits<int>;
  // Fractions are cut towards zero, and values beyond the range of an integer stop at its limits.
  const std::pair<float, int> cases[] = {
      {-3, -3}, {2.9f, 2}, {-2.9f, -2}, {1e20f, Limits::max()}, {-1e20f, Limits::min()}};
  for (const auto& [stored, read] : cases) {
    SavePrefs::SetFloat("n", stored);
    EXPECT_EQ(SavePrefs::GetInt("n"), read);
  }
  // A float holds 24 significant bits, so this number, 2^24 + 1, is rounded to 2^24.
  SavePrefs::SetInt("n", 16'777'217);
  EXPECT_EQ(SavePrefs::GetInt("n"), 16'777'216);
}

TEST_F(SavePrefsTest, AnOlderPlainNumberServesUntilTheFirstWrite) {
  store.SetInt("Gem", 7);
  store.SetFloat("Volume", 0.5f);
  EXPECT_EQ(SavePrefs::GetInt("Gem", 1), 7);
  EXPECT_EQ(SavePrefs::GetFloat("Volume", 1), 0.5f);
  SavePrefs::SetInt("Gem", 9);
  EXPECT_EQ(SavePrefs::GetInt("Gem", 1), 9);
  // Removes the encoded 9, which lets the plain 7 beneath show through again. DeleteKeyString then
  // removes the plain entry, leaving the default.
  SavePrefs::DeleteKey("Gem");
  EXPECT_EQ(SavePrefs::GetInt("Gem", 1), 7);
  SavePrefs::DeleteKeyString("Gem");
  EXPECT_EQ(SavePrefs::GetInt("Gem", 1), 1);
}

TEST_F(SavePrefsTest, ADamagedNumberReadsAsMissingAndIsLoggedOnce) {
  using Limits = std::numeric_limits<float>;
  const std::string damaged[] = {"not base64!!",
                                 "QUJD",
                                 "QUJDRA=",
                                 "====",
                                 EncodingData::Encode(Limits::infinity()),
                                 EncodingData::Encode(Limits::quiet_NaN())};
  for (const std::string& text : damaged) {
    // A key of its own for each text, so that one case can't silence the log entry of the next.
    const std::string key = "key " + text;
    store.SetString(EncodingData::Encode(key), text);
    EXPECT_EQ(SavePrefs::GetInt(key, 4), 4) << text;
    EXPECT_EQ(SavePrefs::GetFloat(key, 4), 4) << text;
    // Two reads have taken place, yet the log holds one entry.
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr(key)));
  }
  store.SetString(EncodingData::Encode("empty"), "");
  EXPECT_EQ(SavePrefs::GetInt("empty", 4), 0);
}

TEST_F(SavePrefsTest, AValuePostsItsEventOnceItIsStored) {
  const SavePrefsValue kills{"countKillEnemies", 2, EventID::QuestChanged};
  std::vector<int> heard;
  EventDispatcher::AddEvent<int>(EventID::QuestChanged, &Object::Create("Row"), [&](int posted) {
    // Both numbers are 3, from the default of 2 plus 1: the listener already finds the new value
    // stored.
    heard.insert(heard.end(), {posted, kills.IntValue()});
  });
  kills.SetIntValue(kills.IntValue() + 1);
  EXPECT_THAT(heard, testing::ElementsAre(3, 3));
}

}  // namespace
}  // namespace tg
