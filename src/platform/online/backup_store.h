#pragma once

#include <memory>
#include <string>

#include "platform/http/http.h"
#include "platform/scene/routine.h"

namespace tg {

/// Keeps texts at paths such as "Backup/ann". No operation holds up a frame; each fills in its
/// `answer` when it ends.
class BackupStore {
 public:
  struct Answer {
    bool ok = false;
    bool missing = false;  ///< The store was reached, and has nothing at that path.
    std::string text;
  };

  /// The WebDAV folder at `url`; without one, a folder beside the save.
  static std::unique_ptr<BackupStore> Open(const std::string& url);
  /// Makes any name into exactly one step of a path.
  static std::string Step(const std::string& name);

  virtual ~BackupStore() = default;

  virtual Routine Read(std::string path, std::shared_ptr<Answer> answer) = 0;
  /// Replaces the text in one step, so that a failure leaves the earlier one.
  virtual Routine Write(std::string path, std::string text, std::shared_ptr<Answer> answer) = 0;
  /// Also removes whatever lies below the path.
  virtual Routine Remove(std::string path, std::shared_ptr<Answer> answer) = 0;
};

/// Sends a request as the user's account. It is refused if the password would travel unencrypted.
Routine SendAsUser(HttpRequest request, std::shared_ptr<HttpResponse> response);

}  // namespace tg
