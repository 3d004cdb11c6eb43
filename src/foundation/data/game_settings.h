#pragma once

#include <string>

namespace tg {

class Fields;

/// The development switches and the addresses of outside services, from
/// content/data/GameSettings.yaml. An empty address means that the service is not used.
struct GameSettings {
  /// Loaded on first use. A change lasts for the run.
  static GameSettings& Instance();
  /// Gives one field another value, checked as if the file held it.
  static void Override(const std::string& name, const std::string& value);

  static bool OpenMap() { return Instance().openMap; }
  static bool TestService() { return Instance().testService; }
  static void SetValue(bool openMap, bool testService);

  void Describe(Fields& fields);

  bool openMap = false;
  bool testService = false;
  std::string clockUrl, translationUrl, backupUrl, crossPromoUrl;
  float clockTimeLimit = 0;
};

}  // namespace tg
