/*
 * With an address, the player is whoever the server names in its reply to a HEAD request; with an
 * empty one, the device's id and name stand in and no request is sent. The constructor leaves the
 * address either empty or ending in a slash, so the other methods can append a path to it.
 */
#include "platform/online/games_service.h"

#include <utility>

#include "platform/device/device.h"
#include "platform/online/backup_store.h"

namespace tg {
namespace {

/// For a server that gives each account a folder of its own, and so has no need to name it.
constexpr const char* kUnnamedAccount = "player";

}  // namespace

LocalUser TestUser::Instance() {
  Device& device = Device::Current();
  return {.authenticated = true, .id = device.UniqueId(), .userName = device.Name()};
}

GamesService::GamesService(std::string url) : url(std::move(url)) {
  if (this->url.empty()) {
    user = {.id = Device::Current().UniqueId(), .userName = Device::Current().Name()};
  } else if (!this->url.ends_with('/')) {
    this->url += '/';
  }
}

bool GamesService::IsReachable() const { return url.empty() || Device::Current().IsReachable(); }

Routine GamesService::Authenticate() {
  if (url.empty()) {
    user.authenticated = true;
    co_return;
  }
  HttpRequest request{.url = url, .method = "HEAD"};
  const auto response = std::make_shared<HttpResponse>();
  co_await SendAsUser(std::move(request), response);
  std::string account = response->Header("x-account");
  if (account.empty()) account = kUnnamedAccount;
  // A failed request replaces the whole user, so an earlier sign-in is forgotten too.
  user = response->Ok() ? LocalUser{true, account, account} : LocalUser{};
}

void GamesService::ShowLeaderboard(const std::string& id) const {
  if (url.empty()) return;
  Device::Current().OpenLink(url + "Leaderboards/" + (id.empty() ? "" : BackupStore::Step(id)));
}

}  // namespace tg
