#pragma once

#include <string>

#include "platform/scene/routine.h"

namespace tg {

struct LocalUser {
  bool authenticated = false;
  std::string id, userName;
};

/// The device itself as a user, who needs no signing in.
struct TestUser {
  static LocalUser Instance();
};

/// Says who the player is: an account of the server at `url`, or without one this device's profile.
class GamesService {
 public:
  explicit GamesService(std::string url);

  /// An account has no id until it has signed in.
  const LocalUser& User() const { return user; }
  bool IsReachable() const;
  Routine Authenticate();
  void ShowLeaderboard(const std::string& id) const;

 private:
  std::string url;
  LocalUser user;
};

}  // namespace tg
