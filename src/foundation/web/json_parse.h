#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tg {

/// Turns values into JSON text and back. A type takes part through its `to_json` and `from_json`.
/// This header is slow to compile: include it from source files only.
class JsonParse {
 public:
  template <class T>
  static std::string ToJson(const T& value) {
    constexpr int kOneLine = -1;
    return nlohmann::json(value).dump(kOneLine, ' ', false,
                                      nlohmann::json::error_handler_t::replace);
  }

  /// Nothing when the text is not JSON or has another shape than a T.
  template <class T>
  static std::optional<T> FromJson(std::string_view text) {
    try {
      if constexpr (std::is_same_v<T, nlohmann::json>) {
        return std::make_optional(nlohmann::json::parse(text));
      } else {
        return nlohmann::json::parse(text).get<T>();
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
};

}  // namespace tg
