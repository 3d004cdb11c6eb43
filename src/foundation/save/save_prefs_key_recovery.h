#pragma once

namespace tg {

/// Carries progress over from the keys of older versions.
class SavePrefsKeyRecovery {
 public:
  /// Start-up hook. It keeps whichever star count is higher, so it is safe to run at every start.
  static void Init();
};

}  // namespace tg
