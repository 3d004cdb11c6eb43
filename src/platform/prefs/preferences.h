#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace tg {

class PrefsFile;

/// The key-value store that holds the player's progress: `PerRun<Preferences>()`. It is read and
/// written in memory, and once opened on a folder it saves each frame's writes there together.
class Preferences {
 public:
  using Value = std::variant<std::string, std::int64_t, double>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  Preferences();
  ~Preferences();

  /// Replaces what is in memory with the folder's save. Fails when another running game holds that
  /// save, or when the folder can't be used.
  void Open(const std::filesystem::path& folder);
  /// Saves everything written since the last commit, or none of it; what could not be saved is
  /// tried again with the next. The engine calls it at the end of each frame.
  void Commit();

  bool HasKey(std::string_view key) const { return values.contains(key); }
  /// Each gives nothing when the key is absent or holds another kind of value.
  std::optional<std::string> GetString(std::string_view key) const;
  std::optional<int> GetInt(std::string_view key) const;
  std::optional<float> GetFloat(std::string_view key) const;
  const Values& All() const { return values; }
  /// The last commit could not be written (a full disk, a read-only file): its writes wait for the
  /// next one.
  bool IsFailing() const { return lastCommitFailed; }

  void SetString(std::string_view key, std::string_view text) { Set(key, std::string(text)); }
  void SetInt(std::string_view key, int number) { Set(key, std::int64_t{number}); }
  void SetFloat(std::string_view key, float number) { Set(key, double{number}); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  void Set(std::string_view key, Value value);
  template <class T>
  const T* Find(std::string_view key) const;

  Values values;
  Keys unsaved;
  std::unique_ptr<PrefsFile> file;
  bool lastCommitFailed = false;
};

}  // namespace tg
