#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/util/singleton.h"
#include "platform/http/http.h"
#include "platform/http/url.h"

namespace tg {

/// Runs web requests without holding up a frame. They call back in a later frame, perhaps in a
/// later scene, so a callback captures handles and not pointers. Before the downloader exists, a
/// request does nothing and never calls back.
class Downloader : public SingletonPersistent<Downloader> {
 public:
  /// Called each frame with how much has arrived, from 0 to 1. May be empty.
  using OnProcess = std::function<void(float)>;
  using OnBytes = std::function<void(const std::optional<std::string>&)>;
  using OnResponse = std::function<void(const HttpResponse&)>;

  /// Start-up hook.
  static void CreateInstance();

  /// Calls back with nothing after an error, and for an answer that is empty or a web page, which
  /// is what a captive portal sends in place of the file.
  static RoutineHandle Download(std::string url, OnProcess onProcess, OnBytes callBack);
  /// Posts a form.
  static RoutineHandle Upload(std::string url, const FormFields& form,
                              std::function<void(bool failed)> callback);
  /// Any request, with its response as it came.
  static RoutineHandle Send(HttpRequest request, OnResponse callback, OnProcess onProcess = {});

 private:
  static Routine IESend(HttpRequest request, OnResponse callback, OnProcess onProcess);
};

}  // namespace tg
