/*
 * Keeps backups either in a local folder or on a WebDAV server, behind one interface. The folder
 * does its work on another thread and the server through polled transfers, and both give up the
 * frame until the result is there. An answer starts as not ok, so a routine that stops early
 * reports failure. Requests to the server all pass through SendAsUser, which checks the address
 * and sets the limits.
 */
#include "platform/online/backup_store.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/device/user_files.h"
#include "platform/http/url.h"

namespace tg {
namespace {

namespace fs = std::filesystem;

/// A path is a folder with this file in it, so that it can have both a text and paths below it.
constexpr const char* kValueFile = "value.json";
// Counts for each request, and one write sends several.
constexpr std::chrono::seconds kTimeLimit{15};
constexpr std::size_t kLargestText = std::size_t{4} << 20;
constexpr int kNotFound = 404;

// Each piece of work holds copies of its paths and returns its own Answer, so the other thread
// touches neither the store nor the caller's answer.
class FolderStore : public BackupStore {
 public:
  Routine Read(std::string path, std::shared_ptr<Answer> answer) override {
    return OnAnotherThread(std::move(answer), [file = root / path / kValueFile]() -> Answer {
      std::error_code error;
      if (!fs::is_regular_file(file, error)) return {.missing = true};
      std::ifstream stream(file, std::ios::binary);
      return {.ok = stream.good(), .text = {std::istreambuf_iterator<char>(stream), {}}};
    });
  }

  Routine Write(std::string path, std::string text, std::shared_ptr<Answer> answer) override {
    return OnAnotherThread(std::move(answer),
                           [folder = root / path, text = std::move(text)]() -> Answer {
                             std::error_code error;
                             fs::create_directories(folder, error);
                             return {.ok = !error && WriteWholeFile(folder / kValueFile, text)};
                           });
  }

  Routine Remove(std::string path, std::shared_ptr<Answer> answer) override {
    return OnAnotherThread(std::move(answer), [folder = root / path]() -> Answer {
      std::error_code error;
      // Removing what is not there is no error, so it counts as done.
      fs::remove_all(folder, error);
      return {.ok = !error};
    });
  }

 private:
  // A deferred task would never become ready in this loop, hence launch::async. Each frame waits
  // about a millisecond at most, which lets quick work end without costing a frame. If the routine
  // is destroyed midway, the future's destructor waits for the work to finish.
  static Routine OnAnotherThread(std::shared_ptr<Answer> answer, std::function<Answer()> work) {
    std::future<Answer> result = std::async(std::launch::async, std::move(work));
    while (result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
      co_await NextFrame();
    }
    *answer = result.get();
  }

  fs::path root = Device::Current().UserFolder();
};

class WebDavStore : public BackupStore {
 public:
  explicit WebDavStore(const std::string& url) : root(url.ends_with('/') ? url : url + '/') {}

  Routine Read(std::string path, std::shared_ptr<Answer> answer) override {
    const auto response = std::make_shared<HttpResponse>();
    co_await Send("GET", path + '/' + kValueFile, "", response);
    *answer = {
        .ok = response->Ok(), .missing = response->status == kNotFound, .text = response->body};
  }

  // For "Backup/ann" this sends MKCOL for "Backup/" and "Backup/ann/", then PUT to
  // "Backup/ann/value.json". Parents come first because a server makes no folder inside a missing
  // one.
  Routine Write(std::string path, std::string text, std::shared_ptr<Answer> answer) override {
    const auto response = std::make_shared<HttpResponse>();
    path += '/';
    // A server refuses to make a folder that it has already, so only its silence counts here.
    for (auto end = path.find('/'); end != std::string::npos; end = path.find('/', end + 1)) {
      co_await Send("MKCOL", path.substr(0, end + 1), "", response);
      if (!response->error.empty()) co_return;
    }
    co_await Send("PUT", path + kValueFile, std::move(text), response);
    answer->ok = response->Ok();
  }

  Routine Remove(std::string path, std::shared_ptr<Answer> answer) override {
    const auto response = std::make_shared<HttpResponse>();
    co_await Send("DELETE", path + '/', "", response);
    // A 404 means that nothing is there, which is what a removal wants.
    answer->ok = response->Ok() || response->status == kNotFound;
  }

 private:
  Routine Send(const char* method, const std::string& path, std::string body,
               std::shared_ptr<HttpResponse> response) const {
    return SendAsUser({.url = root + path,
                       .method = method,
                       .headers = {"Content-Type: application/json"},
                       .body = std::move(body)},
                      std::move(response));
  }

  std::string root;
};

}  // namespace

std::unique_ptr<BackupStore> BackupStore::Open(const std::string& url) {
  if (url.empty()) return std::make_unique<FolderStore>();
  return std::make_unique<WebDavStore>(url);
}

// A server undoes percent-escapes before it follows a path, so they would not do.
std::string BackupStore::Step(const std::string& name) {
  // Each byte outside the plain set becomes "~" and two hex digits: "a b" gives "a~20b". A dot is
  // escaped only in front, so ".." gives "~2e." and not the folder above. As "~" itself is
  // escaped, different names give different steps, and a lone "~" is left for the empty name.
  std::string step;
  for (const unsigned char letter : name) {
    const bool plain = (letter < 0x80 && std::isalnum(letter)) || letter == '-' || letter == '_' ||
                       letter == '@' || (letter == '.' && !step.empty());
    step += plain ? std::string(1, letter) : fmt::format("~{:02x}", letter);
  }
  return step.empty() ? "~" : step;
}

Routine SendAsUser(HttpRequest request, std::shared_ptr<HttpResponse> response) {
  if (!IsHttpsUrl(request.url) && !IsLoopbackUrl(request.url)) {
    *response = {.error = "its address is not https"};
  } else {
    // Set over whatever the caller chose. Redirects stay off because only this first address was
    // checked.
    request.timeLimit = kTimeLimit;
    request.sizeLimit = kLargestText;
    request.followRedirects = false;
    request.useNetrc = true;
    HttpTransfer transfer(std::move(request));
    while (!transfer.Poll()) co_await NextFrame();
    *response = transfer.Response();
  }
  if (!response->error.empty()) Log::Warning("The backup server failed: {}.", response->error);
}

}  // namespace tg
