#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/web/json_parse.h"

namespace tg {

/// JSON values by path, in the store that the settings name. Every operation answers exactly once,
/// perhaps in a later scene, so a callback captures handles and not pointers.
class CorvaneDatabaseManager {
 public:
  using OnDone = std::function<void(bool success)>;
  /// The JSON at a path; nothing if there is none or it could not be read.
  using Snapshot = std::optional<std::string>;
  using OnSnapshot = std::function<void(const Snapshot&)>;
  using Transaction = std::function<std::string(const Snapshot&)>;

  /// Start-up hook. The operations run on the `ServiceManager`.
  static void Init();

  template <class T>
  static void UploadData(std::string path, const T& value, OnDone callback = {}) {
    std::string json = JsonParse::ToJson(value);
    UploadDataJson(std::move(path), std::move(json), std::move(callback));
  }
  static void UploadDataJson(std::string path, std::string json, OnDone callback = {});
  static void DeleteData(std::string path, OnDone callback);

  /// Hands over nothing if the value is missing or is no T.
  template <class T>
  static void DownloadData(std::string path, std::function<void(std::optional<T>)> callback) {
    OnSnapshot read = [callback = std::move(callback)](const Snapshot& json) {
      callback(json ? JsonParse::FromJson<T>(*json) : std::nullopt);
    };
    DownloadQuery(std::move(path), std::move(read));
  }
  static void DownloadQuery(std::string path, OnSnapshot callback);

  /// Replaces a value by what `transaction` makes of it, and hands over the new one. It takes no
  /// lock against another device.
  static void RunTransaction(std::string path, Transaction transaction, OnSnapshot callback);
};

}  // namespace tg
