#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tg {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Whether the text is a well-formed http or https address. Nothing else is fetched or opened.
bool IsWebUrl(const std::string& url);
bool IsHttpsUrl(const std::string& url);
/// Whether the address names this very machine.
bool IsLoopbackUrl(const std::string& url);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
/// "a=1&b=2", escaped: a query string, or the body of a posted form.
std::string EncodeForm(const FormFields& fields);

}  // namespace tg
