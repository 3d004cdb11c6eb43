/*
 * Keeps the one service connection for the run and answers sign-in, score and leaderboard requests
 * through it. GameService wraps the sign-in for the player: the request passes through the static
 * SignInService to SignIn and the routine IEWait, and the result comes back along the same chain
 * of callbacks.
 */
#include "services/backup/service_manager.h"

#include "foundation/data/game_settings.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/ui/game_layout.h"
#include "platform/online/backup_store.h"
#include "services/backup/corvane_database_manager.h"

namespace tg {

void ServiceManager::CreateInstance() {
  if (!Instance()) Object::Create("Service-System").Add<ServiceManager>();
}

LocalUser ServiceManager::GetUser() {
  // The test user comes first, so it is answered even before the instance exists.
  if (GameSettings::TestService()) return TestUser::Instance();
  return Instance() ? Instance()->service->User() : LocalUser{};
}

void ServiceManager::SignInService(std::function<void(bool)> onSuccess) {
  if (!Instance()) return onSuccess(false);
  Instance()->SignIn(std::move(onSuccess));
}

void ServiceManager::OnCreate() {
  SingletonPersistent::OnCreate();
  Init();
}

void ServiceManager::Init() { service = GamesService(GameSettings::Instance().backupUrl); }

void ServiceManager::SignIn(std::function<void(bool)> onSuccess) {
  // An unreachable service answers within this call, so a caller must be ready for its callback
  // before SignIn returns.
  if (!service->IsReachable()) return onSuccess(false);
  StartRoutine(IEWait(std::move(onSuccess)));
}

void ServiceManager::ReportScore(const std::string& idLeaderboard, long score,
                                 std::function<void(bool)> callBack) {
  if (!IsSignIn()) return;
  // Scores lie beneath the player's own backup path, one entry to a leaderboard, so a new score
  // takes the place of the last.
  const std::string path = fmt::format("Backup/{}/Scores/{}", BackupStore::Step(GetUser().id),
                                       BackupStore::Step(idLeaderboard));
  CorvaneDatabaseManager::UploadData(path, score, std::move(callBack));
}

void ServiceManager::ShowLeaderboardUI(const std::string& idLeaderboard) {
  if (IsSignIn()) return service->ShowLeaderboard(idLeaderboard);
  SignIn([this, idLeaderboard](bool) { service->ShowLeaderboard(idLeaderboard); });
}

Routine ServiceManager::IEWait(std::function<void(bool)> onSuccess) {
  co_await service->Authenticate();
  co_await EndOfFrame();
  onSuccess(service->User().authenticated);
}

void GameService::SignInService(std::function<void()> onSuccess, std::function<void()> onFail) {
  ShowProcessing(true);
  ServiceManager::SignInService(
      [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool success) {
        // The overlay goes down before the callbacks run. `onSuccess` may start a transfer that
        // raises it again, and lowering it later would hide that one.
        ShowProcessing(false);
        if (success) {
          onSuccess();
          return EventDispatcher::PostEvent(EventID::ServiceChanged, true);
        }
        if (GameLayout::Instance()) GameLayout::Instance()->PopNotice(ToLanguage("notice_signIn"));
        onFail();
      });
}

void GameService::ShowProcessing(bool value) {
  if (GameLayout::Instance()) GameLayout::Instance()->ShowProcessing(value);
}

}  // namespace tg
