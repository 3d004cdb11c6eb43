#pragma once

#include <functional>
#include <optional>

#include "foundation/util/singleton.h"
#include "platform/online/games_service.h"

namespace tg {

/// Signs the player in when asked to, never at the start, and outlives changes of scene.
class ServiceManager : public SingletonPersistent<ServiceManager> {
 public:
  /// Start-up hook.
  static void CreateInstance();

  static LocalUser GetUser();
  static bool IsSignInService() { return Instance() && Instance()->IsSignIn(); }
  static void SignInService(std::function<void(bool)> onSuccess);

  void OnCreate() override;

  /// Connects to the service that the settings name, with nobody signed in.
  void Init();
  bool IsSignIn() const { return service->IsReachable() && GetUser().authenticated; }
  void SignIn(std::function<void(bool)> onSuccess);

  /// Stores the score with the player's backup. Does nothing unless signed in.
  void ReportScore(const std::string& idLeaderboard, long score,
                   std::function<void(bool)> callBack);
  /// Opens the server's page of that leaderboard, or of all. Without a server there is none.
  void ShowLeaderboardUI(const std::string& idLeaderboard = "");

 private:
  Routine IEWait(std::function<void(bool)> onSuccess);

  std::optional<GamesService> service;
};

/// Signing in as the player sees it: behind the busy overlay, and with a notice if it fails.
class GameService {
 public:
  static void SignInService(std::function<void()> onSuccess, std::function<void()> onFail);
  /// Does nothing in a scene that has no overlay.
  static void ShowProcessing(bool value);
};

}  // namespace tg
