/*
 * Moves the player's whole record between the game and the database, under a path made from the
 * user's id. Backup, Recover and GetLastBackup pass their work to WhenSignedIn, because that path
 * means nothing until a user is known.
 */
#include "services/backup/game_cloud.h"

#include "foundation/data/game_settings.h"
#include "platform/online/backup_store.h"
#include "services/backup/backup_struct.h"
#include "services/backup/corvane_database_manager.h"
#include "services/backup/service_manager.h"

namespace tg {
namespace {

using Database = CorvaneDatabaseManager;

std::string RecordPath() { return "Backup/" + BackupStore::Step(GameCloud::Id()); }
std::string TimePath() { return RecordPath() + "/LastBackup"; }

// Asks IsSignin again after the sign-in service reports success, so `action` never runs without a
// user. Either way of failing ends in `complete(false)`.
void WhenSignedIn(const std::function<void()>& action, const GameCloud::OnDone& complete) {
  if (GameCloud::IsSignin()) return action();
  const auto fail = [complete] { complete(false); };
  GameService::SignInService([=] { GameCloud::IsSignin() ? action() : fail(); }, fail);
}

}  // namespace

std::string GameCloud::Id() { return ServiceManager::GetUser().id; }

bool GameCloud::IsSignin() { return ServiceManager::IsSignInService(); }

bool GameCloud::IsOnDevice() { return GameSettings::Instance().backupUrl.empty(); }

void GameCloud::Backup(const OnDone& complete) {
  const auto upload = [complete] {
    GameService::ShowProcessing(true);
    Database::UploadData(RecordPath(), BackupStruct::Builder(), [complete](bool written) {
      GameService::ShowProcessing(false);
      // The time is stamped only after the record is written. `complete` reports on the record
      // alone and does not wait for the time's upload.
      if (written) PushLastBackup();
      complete(written);
    });
  };
  WhenSignedIn(upload, complete);
}

void GameCloud::Recover(const OnDone& complete) {
  const auto download = [complete] {
    GameService::ShowProcessing(true);
    Database::DownloadData<BackupStruct>(RecordPath(), [complete](const auto& record) {
      GameService::ShowProcessing(false);
      // The data is put in force before `complete`, so a caller that reloads the scene there finds
      // it.
      if (record) record->ForceData();
      complete(record.has_value());
    });
  };
  WhenSignedIn(download, complete);
}

void GameCloud::GetLastBackup(const std::function<void(DateTime)>& complete) {
  const auto download = [complete] {
    Database::DownloadData<DateTime>(TimePath(), [complete](const auto& time) {
      if (time) complete(*time);
    });
  };
  WhenSignedIn(download, [](bool) {});
}

void GameCloud::PushLastBackup() {
  if (IsSignin()) Database::UploadData(TimePath(), DateTime::Now());
}

}  // namespace tg
