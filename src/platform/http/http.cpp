/*
 * Carries out one HTTP request on a curl multi handle of its own, so that it can advance in small
 * steps. The constructor checks the address and sets up the transfer. Each `Poll` then lets curl
 * do what it can, with `Receive` gathering the body, until `Finish` or `BreakOff` sets `done`;
 * from then on the response stays as it is. `Wait` and `HttpFetch` repeat the same polling until
 * that point.
 */
#include "platform/http/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/http/url.h"

namespace tg {
namespace {

constexpr long kMaxRedirects = 5;
/// Large, because a transfer gets only one turn a frame.
constexpr long kReceiveBufferBytes = 256 * 1024;
constexpr int kLongestSleepMilliseconds = 100;

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string HttpResponse::Header(const std::string& lowerCaseName) const {
  const auto found = headers.find(lowerCaseName);
  return found == headers.end() ? "" : found->second;
}

struct HttpTransfer::State {
  HttpRequest request;
  HttpResponse response;
  bool done = false;
  CURL* easy = nullptr;
  CURLM* multi = nullptr;
  curl_slist* headerLines = nullptr;

  ~State() {
    // The easy handle has to leave the multi handle before either is cleaned up. curl only points
    // to the header lines, so they are freed last. The cleanup calls accept the null handles of a
    // request that was refused early.
    if (easy && multi) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headerLines);
  }

  void Begin() {
    // Breaking off here leaves both handles null but `done` set, and `Poll` and `Progress` return
    // on `done` before they would use them.
    if (!IsWebUrl(request.url)) return BreakOff("not an http or https address");
    easy = curl_easy_init();  // The first call also initialises the library.
    multi = curl_multi_init();
    if (!easy || !multi) return BreakOff("curl could not start");
    SetLimits();
    SetMessage();
    curl_multi_add_handle(multi, easy);
  }

  void SetLimits() {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     IsHttpsUrl(request.url) ? "https" : "http,https");
    // curl_easy_setopt is variadic and reads a long for such options, so a bool must be widened by
    // hand.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{request.followRedirects});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // To curl, 0 would mean no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max<long>(request.timeLimit.count(), 1));
    // Without this, giving up would still wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    if (IsLoopbackUrl(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (!request.authorities.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, request.authorities.c_str());
    }
  }

  void SetMessage() {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    if (request.method == "HEAD") {
      // Has curl send HEAD and expect no body, even if the headers announce a length.
      curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
      // Given the size, curl doesn't look for a terminator, so the body may contain zero bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
      // curl keeps this pointer without copying the bytes. `request` must therefore stay unchanged
      // while the transfer lives, which holding both in one `State` provides.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
      if (request.method != "POST") {
        // The body options above make curl send a POST; this replaces only the method's name, so a
        // PUT still carries its body.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Otherwise a redirected PUT would arrive without its body and empty the file.
        curl_easy_setopt(easy, CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});
      }
    }
    for (const std::string& line : request.headers) {
      headerLines = curl_slist_append(headerLines, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
    if (request.useNetrc) curl_easy_setopt(easy, CURLOPT_NETRC, long{CURL_NETRC_OPTIONAL});
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  // curl calls this for each piece of the body, with an element size that is always 1. With a
  // limit of 100 and 90 bytes held, a piece of 10 is taken, while one of 11 ends the transfer with
  // the write error that `Finish` turns into its own message.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    State& state = *static_cast<State*>(receiver);
    if (state.response.body.size() + count > state.request.sizeLimit) return CURL_WRITEFUNC_ERROR;
    state.response.body.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    long status = 0;
    // Status and headers are read before the result is judged, so a response that broke off midway
    // still has those that arrived.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // Picks the final response, leaving out the headers of redirects on the way.
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(easy, CURLH_HEADER, kLastRequest, header));) {
      // Lower-case keys make the lookup independent of how the server spells a name. When a header
      // is repeated, the last value wins.
      response.headers[LowerCase(header->name)] = header->value;
    }
    if (result == CURLE_WRITE_ERROR) return BreakOff("the answer is too large");
    if (result != CURLE_OK) return BreakOff(curl_easy_strerror(result));
    done = true;
  }

  // Drops the part of the body that had arrived, so a fragment can't pass for an answer.
  void BreakOff(std::string why) {
    response.error = std::move(why);
    response.body.clear();
    done = true;
  }
};

HttpTransfer::HttpTransfer(HttpRequest request) : state(std::make_unique<State>()) {
  state->request = std::move(request);
  state->Begin();
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
  if (state->done) return true;
  int count = 0;
  // An error here concerns the multi handle itself. The end of the transfer comes as a message
  // instead, and as the handle carries one transfer, the first such message is its ending.
  if (const CURLMcode code = curl_multi_perform(state->multi, &count); code != CURLM_OK) {
    state->BreakOff(curl_multi_strerror(code));
  } else if (const CURLMsg* ending = curl_multi_info_read(state->multi, &count)) {
    state->Finish(ending->data.result);
  }
  return state->done;
}

// curl_multi_poll returns early when a socket has something to do, so the sleep limit only matters
// while nothing happens.
void HttpTransfer::Wait() {
  while (!Poll()) curl_multi_poll(state->multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
}

float HttpTransfer::Progress() const {
  if (state->done) return 1;
  curl_off_t size = 0;
  curl_easy_getinfo(state->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // curl gives -1 while the length is unknown. Once it is known, 300 of 1200 bytes make 0.25.
  if (size <= 0) return 0;
  return std::min(static_cast<float>(state->response.body.size()) / static_cast<float>(size), 1.f);
}

const HttpResponse& HttpTransfer::Response() const { return state->response; }

// The result is a copy, because the reference points into a transfer that is destroyed on return.
HttpResponse HttpFetch(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  transfer.Wait();
  return transfer.Response();
}

}  // namespace tg
