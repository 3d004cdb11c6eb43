/*
 * Keeps the save in an SQLite database guarded by a lock file, with a second database as its last
 * good copy. The constructor takes the lock; Load then checks the save, replaces it if damaged,
 * opens it and renews the copy. Write needs the database that Load opened.
 */
#include "platform/prefs/prefs_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

/// Someone else's reading may hold up the start for this long, but never a frame.
constexpr int kOpenPatienceMilliseconds = 1000;

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

Preferences::Values ReadAll(SQLite::Database& database) {
  Preferences::Values values;
  SQLite::Statement rows(database, "SELECT key, value FROM prefs");
  while (rows.executeStep()) {
    const std::string key = rows.getColumn(0).getString();
    const SQLite::Column value = rows.getColumn(1);
    if (value.isInteger()) {
      values[key] = value.getInt64();
    } else if (value.isFloat()) {
      values[key] = value.getDouble();
    } else if (!value.isNull()) {
      values[key] = value.getString();
    }
  }
  return values;
}

/// Trouble that is not the file's fault, such as a full disk, is thrown on: that is no reason to
/// go back to an older save.
bool IsSound(const fs::path& file) {
  try {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, kOpenPatienceMilliseconds);
    if (database.execAndGet("PRAGMA integrity_check").getString() != "ok") return false;
    // Reading it all shows that the table is there, which the integrity check does not.
    ReadAll(database);
    return true;
  } catch (const SQLite::Exception& error) {
    // SQLITE_ERROR is a missing table, as in a file that was cut to nothing.
    const int code = error.getErrorCode();
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return false;
    throw;
  }
}

/// Copies a damaged file to a name that no earlier one has, and moves its journal along.
fs::path SetAside(const fs::path& file) {
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = WithSuffix(file, fmt::format(".damaged-{}", number));
  }
  fs::copy_file(file, aside);
  for (const char* journal : {"-wal", "-shm"}) {
    if (!fs::exists(WithSuffix(file, journal))) continue;
    // A journal left under the old name could be applied to the database that takes that name
    // next.
    fs::rename(WithSuffix(file, journal), WithSuffix(aside, journal));
  }
  return aside;
}

/// Writes a database out whole and only then gives it its name, so no crash leaves half a file.
void CopyDatabase(SQLite::Database& from, const fs::path& to) {
  const fs::path unfinished = WithSuffix(to, ".new");
  // VACUUM INTO refuses a file that already has content, such as one left by a crash.
  fs::remove(unfinished);
  SQLite::Statement copy(from, "VACUUM INTO ?");
  copy.bind(1, unfinished.string());
  copy.exec();
  fs::rename(unfinished, to);
}

}  // namespace

PrefsFile::PrefsFile(const fs::path& folder)
    : save(fs::absolute(folder) / "prefs.sqlite"),
      goodCopy(fs::absolute(folder) / "prefs.good.sqlite") {
  std::error_code reportedBelow;
  fs::create_directories(folder, reportedBelow);
  // Mode a creates the file without emptying it, and e keeps the handle, and so the lock, from
  // programs that this process starts.
  lock.reset(std::fopen((folder / "prefs.lock").c_str(), "ae"));
  if (!lock) Fail("progress can't be saved in {}: {}", folder.string(), std::strerror(errno));
  // LOCK_NB gives an answer at once. EWOULDBLOCK means that another holder has the lock; on other
  // errors, as from a file system without locking, the game goes on unlocked.
  if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Fail("the game is already running with the save in {}", folder.string());
  }
}

PrefsFile::~PrefsFile() = default;

Preferences::Values PrefsFile::Load() {
  Preferences::Values values;
  try {
    if (fs::exists(save) && !IsSound(save)) Recover();
    database = std::make_unique<SQLite::Database>(
        save.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kOpenPatienceMilliseconds);
    // The value column has no declared type, so SQLite gives back the kind that was stored: 2.0
    // stays a float and does not turn into the integer 2, which GetFloat would not find.
    database->exec(
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;");
    values = ReadAll(*database);
    // From here on a locked database fails at once instead of holding up a frame, and Commit tries
    // again later.
    database->setBusyTimeout(0);
  } catch (const std::exception& error) {
    Fail("the save {} can't be opened: {}", save.string(), error.what());
  }
  // An empty save must not overwrite a good copy that may still hold progress.
  if (!values.empty()) KeepGoodCopy();
  return values;
}

void PrefsFile::Recover() {
  const std::string aside = SetAside(save).string();
  if (fs::exists(goodCopy) && IsSound(goodCopy)) {
    SQLite::Database copy(goodCopy.string());
    CopyDatabase(copy, save);
    Log::Warning("The save was damaged and is kept as {}. Its last good copy is in use.", aside);
    return;
  }
  if (fs::exists(goodCopy)) {
    SetAside(goodCopy);
    fs::remove(goodCopy);
  }
  // SetAside made a copy, so the damaged original is still here. Once it is gone, Load creates an
  // empty save.
  fs::remove(save);
  Log::Warning("The save was damaged and is kept as {}. There is no good copy of it.", aside);
}

void PrefsFile::KeepGoodCopy() {
  try {
    CopyDatabase(*database, goodCopy);
  } catch (const std::exception& error) {
    Log::Warning("No fresh copy of the save could be made: {}", error.what());
  }
}

void PrefsFile::Write(const Preferences::Keys& keys, const Preferences::Values& values) {
  // Unless commit is reached, the transaction rolls back when it goes out of scope, so an
  // exception leaves the file as it was.
  SQLite::Transaction transaction(*database);
  SQLite::Statement store(*database, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  SQLite::Statement remove(*database, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : keys) {
    const auto entry = values.find(key);
    SQLite::Statement& statement = entry == values.end() ? remove : store;
    statement.bind(1, key);
    if (entry != values.end()) {
      std::visit([&](const auto& value) { statement.bind(2, value); }, entry->second);
    }
    statement.exec();
    // SQLite accepts no new binding on a statement that has run until it is reset.
    statement.reset();
  }
  transaction.commit();
}

}  // namespace tg
