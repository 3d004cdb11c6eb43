/*
 * Asks a web service for a translation and digs the text out of its JSON answer. Translate builds
 * the address and starts the download; ReadAnswer then checks the shape of what came before it
 * reads anything.
 */
#include "foundation/web/translator.h"

#include <optional>
#include <utility>

#include "foundation/data/game_settings.h"
#include "foundation/web/downloader.h"
#include "foundation/web/json_parse.h"

namespace tg {
namespace {

bool IsFilledArray(const nlohmann::json& json) { return json.is_array() && !json.empty(); }

}  // namespace

std::optional<std::string> Translator::ReadAnswer(std::string_view answer) {
  const auto json = JsonParse::FromJson<nlohmann::json>(answer);
  if (!json || !IsFilledArray(*json) || !json->front().is_array()) return std::nullopt;
  std::string text;
  // One malformed piece rejects the whole answer, so a text is never returned with a gap. An empty
  // list of pieces gives an empty text, not a failure.
  for (const nlohmann::json& segment : json->front()) {
    if (!IsFilledArray(segment) || !segment.front().is_string()) return std::nullopt;
    text += segment.front().get<std::string>();
  }
  return text;
}

RoutineHandle Translator::Translate(const std::string& input, const std::string& codeOut,
                                    std::function<void(const std::string&)> callback) {
  std::string url = GameSettings::Instance().translationUrl;
  if (url.empty()) {
    // This call comes before Translate returns, and the handle is then empty.
    callback(input);
    return {};
  }
  // An address that already carries a query is continued with '&'.
  url += url.find('?') == std::string::npos ? '?' : '&';
  url +=
      EncodeForm({{"client", "gtx"}, {"sl", "auto"}, {"tl", codeOut}, {"dt", "t"}, {"q", input}});
  return Downloader::Download(
      url, {}, [input, callback = std::move(callback)](const std::optional<std::string>& answer) {
        if (!answer) return callback(input);
        if (const auto text = ReadAnswer(*answer)) callback(*text);
      });
}

}  // namespace tg
