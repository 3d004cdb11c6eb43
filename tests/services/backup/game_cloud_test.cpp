/*
 * Backs up and recovers the save through a local nginx, through none at all, and through servers
 * that fail. `Connect` writes the account, sets the address and signs in; `Await` then runs an
 * operation and turns its callback into a return value. Frames run in real time meanwhile, because
 * the answers come from another process. What counts in the end is the save in `Preferences` and
 * the record in the server's folder.
 */
#include "services/backup/game_cloud.h"

#include <fstream>
#include <thread>

#include "foundation/data/game_settings.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/format.h"
#include "foundation/localisation/language.h"
#include "foundation/save/game_datas.h"
#include "foundation/save/save_prefs.h"
#include "foundation/ui/board_uis.h"
#include "platform/base/paths.h"
#include "platform/device/simulated_device.h"
#include "platform/online/backup_store.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "screens/settings/backup_table.h"
#include "services/backup/corvane_database_manager.h"
#include "services/backup/service_manager.h"
#include "support/game_test.h"
#include "support/nginx.h"
#include "support/scoped_environment.h"

namespace tg {
namespace {

class GameCloudTest : public GameTest {
 protected:
  GameCloudTest() {
    // The `{PLAIN}` prefix tells nginx to compare the password as it is written.
    std::ofstream(server.Folder() / "accounts") << "ann:{PLAIN}wick\nbob:{PLAIN}flame\n";
    EventDispatcher::Init();
    ServiceManager::CreateInstance();
  }

  // May be called again within a test to change the server or the account. The default completes
  // the line as "login ann password wick". The temporary stream closes at the end of its
  // statement, so the file is whole before `Init` runs.
  void Connect(const std::string& url, const std::string& account = "ann password wick") {
    std::ofstream(home.Path() / ".netrc") << "machine 127.0.0.1 login " << account << "\n";
    GameSettings::Instance().backupUrl = url;
    ServiceManager::Instance()->Init();
    CorvaneDatabaseManager::Init();
  }

  /// Runs frames in real time, which a server needs.
  static void RunUntil(const std::function<bool()>& holds) {
    // Gives up silently after 10,000 frames, at least ten seconds, so a caller has to check the
    // outcome itself.
    for (int frame = 0; frame < 10'000 && !holds(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Step();
    }
  }

  // The answer is shared with the callback, which may still come after this has given up. Without
  // an answer, `value()` throws and the test fails.
  template <class T = bool>
  static T Await(const auto& operation) {
    const auto answer = std::make_shared<std::optional<T>>();
    operation([answer](T value) { *answer = value; });
    RunUntil([&] { return answer->has_value(); });
    return answer->value();
  }

  static Preferences::Values Save() { return PerRun<Preferences>().All(); }

  // The order matters: `homeVariable` needs the path of `home`, and is destroyed before that
  // folder is.
  Nginx server{ReadFile(ContentFolder() / "../docs/backup.nginx.conf")};
  TempFolder home;
  ScopedEnvironment homeVariable{"HOME", home.Path()};
};

TEST_F(GameCloudTest, ProgressReachesAnotherDeviceAndReplacesItsSave) {
  const TempFolder first, second;
  PerRun<Preferences>().Open(first.Path());
  Connect(server.Url());
  GameDatas::SetGem(100);
  ASSERT_TRUE(Await(GameCloud::Backup));
  // The second backup must replace the first, so 250 is expected later, not 100.
  GameDatas::SetGem(250);
  GameDatas::SetStarOfStage(2, GameLevel::hell, 3);
  ASSERT_TRUE(Await(GameCloud::Backup));

  // Another preferences folder and another device id make a second device; the account is what the
  // two share.
  PerRun<Preferences>().Open(second.Path());
  ASSERT_EQ(GameDatas::Gem(), 0);
  PerRun<SimulatedDevice>().uniqueId = "another";
  Connect(server.Url());
  // Neither of these two was set before the backup, so recovering has to take them away again: the
  // 9 crystals become 0 and the key is gone.
  GameDatas::SetCrystal(9);
  SavePrefs::SetString("HeroesUsed", "[1]");
  GameDatas::ClaimQuest(QuestType::battle, "Normal1_World1");
  SavePrefs::SetInt("countKillEnemies", 40);
  SavePrefs::SetFloat("VolumeMusic", 0.75f);
  SavePrefs::SetString("Language", "Deutsch");
  ASSERT_TRUE(Await(GameCloud::Recover));
  EXPECT_EQ(GameDatas::Gem(), 250);
  EXPECT_EQ(GameDatas::GetStarOfStage(2, GameLevel::hell), 3);
  EXPECT_EQ(GameDatas::Crystal(), 0);
  EXPECT_FALSE(PerRun<Preferences>().HasKey("HeroesUsed"));
  // What a backup doesn't hold stays as it is here, so no quest pays twice.
  EXPECT_TRUE(GameDatas::IsClaimedQuest(QuestType::battle, "Normal1_World1"));
  EXPECT_EQ(SavePrefs::GetInt("countKillEnemies", -1), 40);
  EXPECT_EQ(SavePrefs::GetFloat("VolumeMusic", -1), 0.75f);
  EXPECT_EQ(SavePrefs::GetString("Language"), "Deutsch");
}

TEST_F(GameCloudTest, WithoutAServerItWorksOfflineOnThisDevice) {
  Connect("");
  PerRun<SimulatedDevice>().reachable = false;
  // Nothing has been backed up here yet, so there is nothing to recover.
  EXPECT_FALSE(Await(GameCloud::Recover));
  GameDatas::SetGem(250);
  ASSERT_TRUE(Await(GameCloud::Backup));
  GameDatas::SetGem(1);
  ASSERT_TRUE(Await(GameCloud::Recover));
  EXPECT_EQ(GameDatas::Gem(), 250);
}

TEST_F(GameCloudTest, ADamagedRecordChangesNothing) {
  Connect(server.Url());
  GameDatas::SetGem(7);
  const auto before = Save();
  // Each record is refused as a whole, even where part of it could be read. One has no keys at
  // all, and one has a number where a string belongs. 4294967297 is 2^32 + 1, which would pass for
  // 1 gem if it were cut to 32 bits.
  for (const char* record : {
           "",
           "null",
           R"({"keysInt":{"WorldCurrent":1,"Ge)",
           R"({"keysInt":{},"keysFloat":{},"keysString":{}})",
           R"({"keysInt":{"WorldCurrent":1,"Gem":1e30},"keysFloat":{},"keysString":{}})",
           R"({"keysInt":{"WorldCurrent":1,"Gem":4294967297},"keysFloat":{},"keysString":{}})",
           R"({"keysInt":{"WorldCurrent":1},"keysFloat":{},"keysString":{"PlayerName":4}})",
       }) {
    server.Serve("Backup/ann/value.json", record);
    EXPECT_FALSE(Await(GameCloud::Recover)) << record;
    EXPECT_EQ(Save(), before) << record;
  }
}

TEST_F(GameCloudTest, OnlyItsOwnerReachesABackup) {
  Connect(server.Url());
  // There has to be a record, or the refusals below could just mean that nothing was found.
  ASSERT_TRUE(Await(GameCloud::Backup));

  Connect(server.Url(), "ann password guess");
  EXPECT_FALSE(Await(GameCloud::Recover));
  EXPECT_FALSE(GameCloud::IsSignin());

  // The test user takes whatever id the device claims.
  Connect(server.Url(), "bob password flame");
  GameSettings::SetValue(false, true);
  // The id now names ann's backup while the password sent is bob's, so both reading and writing
  // must fail.
  PerRun<SimulatedDevice>().uniqueId = "ann";
  EXPECT_FALSE(Await(GameCloud::Recover));
  EXPECT_FALSE(Await(GameCloud::Backup));

  // Whatever the id, it becomes one step of a path: no slash, percent sign or question mark, no
  // dot in front, and at least one character.
  for (const char* id : {"..", "../ann", "a/b", "%2e%2e", "a?b", ""}) {
    EXPECT_THAT(BackupStore::Step(id), testing::MatchesRegex("[~a-z][~.a-z0-9]*")) << id;
  }
}

TEST_F(GameCloudTest, AServerThatGoesAwayOrStallsLosesNothing) {
  Connect(server.Url());
  ASSERT_TRUE(Await(GameCloud::Backup));
  const auto file = server.Folder() / "www/Backup/ann/value.json";
  const std::string record = ReadFile(file);
  GameDatas::SetGem(7);
  EXPECT_FALSE(Await([this](const auto& complete) {
    GameCloud::Backup(complete);
    // Stops the server before another frame runs, while the backup is under way. The old record
    // must survive on disk.
    server.Stop();
  }));
  EXPECT_EQ(ReadFile(file), record);
  EXPECT_FALSE(Await(GameCloud::Recover));

  std::optional<SilentServer> silent(std::in_place);
  Connect(silent->Url());
  EXPECT_FALSE(Await([&](const auto& complete) {
    GameCloud::Recover(complete);
    // Lets the request get going before the server is destroyed, which ends the wait.
    Step(20);
    silent.reset();
  }));
  EXPECT_EQ(GameDatas::Gem(), 7);
}

TEST_F(GameCloudTest, ADroppedWriteIsToldToThePlayerAndLeavesTheMenuPlayable) {
  // On 444 nginx closes the connection without an answer. That applies to PUT alone, so signing in
  // still works and just the write is lost.
  const Nginx dropping("location = / { empty_gif; } if ($request_method = PUT) { return 444; }");
  Connect(dropping.Url());
  Scene::LoadNow("GameMenu");
  Board_UIs::Instance()->OpenBoard("BoardBackup");
  const Object& menu = Scene::Root();
  RunUntil(GameCloud::IsSignin);

  const Object& toasts = *menu.Find("Toasts");
  menu.RequireInChildren<BackupTable>()->Backup();
  EXPECT_TRUE(menu.Find("Busy")->IsActive());
  // The toast marks the end of the attempt, so the busy sign is checked before and after it.
  RunUntil([&] { return !toasts.Children().empty(); });
  EXPECT_EQ(toasts.RequireInChildren<Text>()->GetText(),
            ToLanguage(Format("notice_backup_{0}", false)));
  EXPECT_FALSE(menu.Find("Busy")->IsActive());
}

TEST_F(GameCloudTest, APasswordNeverTravelsUnencrypted) {
  Connect("http://backup.invalid/");
  EXPECT_FALSE(Await(GameCloud::Backup));
  // Taking the log also clears the errors in it, which would fail the test at its end.
  EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("not https")));
}

TEST_F(GameCloudTest, AValueCanBeChangedInPlaceAndRemoved) {
  using Database = CorvaneDatabaseManager;
  const std::string path = "Backup/ann/Count";
  // A missing value counts as empty, so the results run "1", "11" and, once it is deleted, "1"
  // again.
  const auto append = [&](const auto& done) {
    Database::RunTransaction(
        path, [](const auto& old) { return old.value_or("") + "1"; }, done);
  };
  // The empty address keeps the value on this device; both ways must behave alike.
  for (const std::string& url : {std::string(), server.Url()}) {
    Connect(url);
    EXPECT_EQ(Await<Database::Snapshot>(append), "1");
    EXPECT_EQ(Await<Database::Snapshot>(append), "11");
    EXPECT_TRUE(Await([&](const auto& done) { Database::DeleteData(path, done); }));
    EXPECT_EQ(Await<Database::Snapshot>(append), "1");
  }
}

}  // namespace
}  // namespace tg
