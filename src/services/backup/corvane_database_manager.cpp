/*
 * Runs backup operations against an online store as routines. Each public operation starts a
 * routine on the ServiceManager and returns without waiting, and the routine reports through the
 * callback when the store has answered. Init has to come first, since Store() is empty until then,
 * and the ServiceManager must exist.
 */
#include "services/backup/corvane_database_manager.h"

#include "foundation/data/game_settings.h"
#include "platform/online/backup_store.h"
#include "services/backup/service_manager.h"

namespace tg {
namespace {

using Database = CorvaneDatabaseManager;

/// Shared, so that an operation under way keeps the store that it began on.
std::shared_ptr<BackupStore>& Store() { return PerRun<std::shared_ptr<BackupStore>>(); }

void Run(Routine routine) { ServiceManager::Instance()->StartRoutine(std::move(routine)); }

// Parameters are taken by value, because the routine goes on after its caller has returned and
// references would dangle.
Routine IEUpload(std::string path, std::string json, Database::OnDone callback) {
  const auto store = Store();
  const auto answer = std::make_shared<BackupStore::Answer>();
  co_await store->Write(path, std::move(json), answer);
  if (callback) callback(answer->ok);
}

Routine IEDelete(std::string path, Database::OnDone callback) {
  const auto store = Store();
  const auto answer = std::make_shared<BackupStore::Answer>();
  co_await store->Remove(path, answer);
  if (callback) callback(answer->ok);
}

Routine IEDownload(std::string path, Database::OnSnapshot callback) {
  const auto store = Store();
  const auto answer = std::make_shared<BackupStore::Answer>();
  co_await store->Read(path, answer);
  // A failed read and a missing backup both arrive as no snapshot.
  callback(answer->ok ? Database::Snapshot(answer->text) : std::nullopt);
}

Routine IETransact(std::string path, Database::Transaction transaction,
                   Database::OnSnapshot callback) {
  const auto store = Store();
  const auto read = std::make_shared<BackupStore::Answer>();
  const auto written = std::make_shared<BackupStore::Answer>();
  std::string json;
  co_await store->Read(path, read);
  // A missing backup is a normal start, and the transaction gets no snapshot. After any other
  // failure nothing is written, so that data which couldn't be read isn't replaced.
  if (read->ok || read->missing) {
    json = transaction(read->ok ? Database::Snapshot(read->text) : std::nullopt);
    // json is copied here, not moved, because the callback receives it afterwards.
    co_await store->Write(path, json, written);
  }
  callback(written->ok ? Database::Snapshot(json) : std::nullopt);
}

}  // namespace

void CorvaneDatabaseManager::Init() {
  Store() = BackupStore::Open(GameSettings::Instance().backupUrl);
}

void CorvaneDatabaseManager::UploadDataJson(std::string path, std::string json, OnDone callback) {
  Run(IEUpload(std::move(path), std::move(json), std::move(callback)));
}

void CorvaneDatabaseManager::DeleteData(std::string path, OnDone callback) {
  Run(IEDelete(std::move(path), std::move(callback)));
}

void CorvaneDatabaseManager::DownloadQuery(std::string path, OnSnapshot callback) {
  Run(IEDownload(std::move(path), std::move(callback)));
}

void CorvaneDatabaseManager::RunTransaction(std::string path, Transaction transaction,
                                            OnSnapshot callback) {
  Run(IETransact(std::move(path), std::move(transaction), std::move(callback)));
}

}  // namespace tg
