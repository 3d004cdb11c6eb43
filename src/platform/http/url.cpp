/*
 * Takes addresses apart with curl's own parser, so the checks read them as curl does. An address
 * that can't be parsed has empty parts and so passes none of the checks. The other half escapes
 * text for addresses and forms.
 */
#include "platform/http/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace tg {
namespace {

std::string TakeCurlText(char* text) {
  // Frees curl's text when the function returns, after the result has copied it.
  std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text ? text : "";
}

/// One part of an address as curl reads it; empty when the address is malformed.
std::string PartOf(const std::string& url, CURLUPart part) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  // curl would stop reading at a zero byte and judge only the part before it.
  if (url.find('\0') != std::string::npos) return "";
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
  char* text = nullptr;
  curl_url_get(parsed.get(), part, &text, 0);
  return TakeCurlText(text);
}

}  // namespace

bool IsWebUrl(const std::string& url) {
  const std::string scheme = PartOf(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool IsHttpsUrl(const std::string& url) { return PartOf(url, CURLUPART_SCHEME) == "https"; }

bool IsLoopbackUrl(const std::string& url) {
  const std::string host = PartOf(url, CURLUPART_HOST);
  // curl leaves the brackets around an IPv6 host.
  if (host == "localhost" || host == "[::1]") return true;
  in_addr address{};
  // Only the top byte counts: in host order it is shifted down by 24 bits, so any IPv4 address
  // that begins with 127 matches.
  return inet_pton(AF_INET, host.c_str(), &address) == 1 &&
         ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::string UrlEscape(std::string_view text) {
  if (text.empty()) return "";  // curl reads a length of 0 as "up to the terminator".
  return TakeCurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string EncodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    // Escaping turns `&` and `=` inside a field into %26 and %3D, so the bare ones are separators:
    // a = "1" and b = "x&y" give "a=1&b=x%26y".
    form += UrlEscape(name) + '=' + UrlEscape(value);
  }
  return form;
}

}  // namespace tg
