#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/prefs/preferences.h"

namespace SQLite {
class Database;
}

namespace tg {

/// The preferences on disk: `prefs.sqlite`, the good copy made at each start, and the lock that
/// keeps a second game away from both.
class PrefsFile {
 public:
  /// Fails when another running game holds the folder.
  explicit PrefsFile(const std::filesystem::path& folder);
  ~PrefsFile();

  /// Opens the save and reads all of it. A damaged one is set aside and the good copy used.
  Preferences::Values Load();
  /// In one transaction, stores the keys that `values` has and removes the others. Throws when it
  /// can't, and then nothing has changed.
  void Write(const Preferences::Keys& keys, const Preferences::Values& values);

 private:
  void Recover();
  void KeepGoodCopy();

  std::filesystem::path save, goodCopy;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock{nullptr, std::fclose};
  std::unique_ptr<SQLite::Database> database;
};

}  // namespace tg
