/*
 * Runs each web request as a routine on the one downloader, which polls the transfer once a frame
 * and then hands over the response. Download and Upload only shape the request and the answer;
 * both go through Send.
 */
#include "foundation/web/downloader.h"

#include <utility>

namespace tg {

void Downloader::CreateInstance() { Object::Create("Downloader").Add<Downloader>(); }

RoutineHandle Downloader::Download(std::string url, OnProcess onProcess, OnBytes callBack) {
  auto answer = [callBack = std::move(callBack)](const HttpResponse& response) {
    const bool isPage = response.body.find("<!DOCTYPE") != std::string::npos;
    if (!response.Ok() || response.body.empty() || isPage) return callBack(std::nullopt);
    callBack(response.body);
  };
  return Send({.url = std::move(url)}, std::move(answer), std::move(onProcess));
}

RoutineHandle Downloader::Upload(std::string url, const FormFields& form,
                                 std::function<void(bool)> callback) {
  return Send(
      {.url = std::move(url), .method = "POST", .body = EncodeForm(form)},
      [callback = std::move(callback)](const HttpResponse& response) { callback(!response.Ok()); });
}

RoutineHandle Downloader::Send(HttpRequest request, OnResponse callback, OnProcess onProcess) {
  if (!Instance()) return {};
  return Instance()->StartRoutine(
      IESend(std::move(request), std::move(callback), std::move(onProcess)));
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine Downloader::IESend(HttpRequest request, OnResponse callback, OnProcess onProcess) {
  HttpTransfer transfer(std::move(request));
  // Waiting before the first poll means that even an instant answer comes in a later frame, after
  // Send has returned its handle.
  do {
    if (onProcess) onProcess(transfer.Progress());
    co_await NextFrame();
  } while (!transfer.Poll());
  callback(transfer.Response());
}

}  // namespace tg
