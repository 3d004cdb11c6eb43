#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tg {

/// What to ask of a web server. Only http and https are spoken, and certificates are verified.
struct HttpRequest {
  std::string url;
  std::string method = "GET";
  /// Whole lines, such as "Content-Type: application/json".
  std::vector<std::string> headers;
  std::string body;
  /// For the whole exchange, from looking up the host to the last byte.
  std::chrono::milliseconds timeLimit = std::chrono::seconds(60);
  /// The most bytes that the answer's body may have.
  std::size_t sizeLimit = std::size_t{32} << 20;
  /// A request that began over https is never led on to plain http.
  bool followRedirects = true;
  /// Has curl sign in with the user's netrc file, so that the game never holds a password.
  bool useNetrc = false;
  /// A file of certificate authorities to trust for this request.
  std::filesystem::path authorities;
};

/// How a request ended.
struct HttpResponse {
  /// 0 when no server answered.
  int status = 0;
  /// Why the exchange broke off; empty when the whole answer arrived, whatever its status.
  std::string error;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;

  bool Ok() const { return error.empty() && status >= 200 && status < 300; }
  /// Empty when the answer has no such header.
  std::string Header(const std::string& lowerCaseName) const;
};

/// One request under way. Its owner polls it once a frame, and cancels it by destroying it.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  ~HttpTransfer();

  /// Does what can be done without waiting. True once the response is final.
  bool Poll();
  /// Blocks until the response is final, which the request's time limit bounds.
  void Wait();
  /// From 0 to 1. It stays at 0 until the end when the server doesn't tell the size.
  float Progress() const;
  const HttpResponse& Response() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Sends a request and blocks until it ends.
HttpResponse HttpFetch(HttpRequest request);

}  // namespace tg
