#pragma once

#include <functional>
#include <string>

#include "foundation/time/date_time.h"

namespace tg {

/// Backs the progress up and restores it, signing the player in first when needed.
class GameCloud {
 public:
  using OnDone = std::function<void(bool success)>;

  static std::string Id();
  static bool IsSignin();
  /// Whether backups stay on this device, for want of a server.
  static bool IsOnDevice();

  /// A failure leaves the earlier backup.
  static void Backup(const OnDone& complete);
  /// A failure leaves the save as it was. After a success, reload the scene.
  static void Recover(const OnDone& complete);
  /// Answers only if there is a time to tell.
  static void GetLastBackup(const std::function<void(DateTime)>& complete);
  static void PushLastBackup();
};

}  // namespace tg
