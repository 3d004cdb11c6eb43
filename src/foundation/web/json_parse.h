#pragma once

#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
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

  /// Nothing when the text is not JSON or has another shape than a T. The library turns a number
  /// into an integer as C++ does, which is undefined beyond the integer's range; no value of the
  /// game comes near 2^31, so a text with a fraction that large is no T either.
  template <class T>
  static std::optional<T> FromJson(std::string_view text) {
    try {
      nlohmann::json json = nlohmann::json::parse(text, RefuseHugeFractions);
      if constexpr (std::is_same_v<T, nlohmann::json>) {
        return std::make_optional(std::move(json));
      } else {
        return json.get<T>();
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

 private:
  static bool RefuseHugeFractions(int, nlohmann::json::parse_event_t event,
                                  const nlohmann::json& parsed) {
    constexpr double kLargest = 2147483648.0;
    if (event == nlohmann::json::parse_event_t::value && parsed.is_number_float() &&
        !(std::abs(parsed.get<double>()) < kLargest)) {
      throw std::out_of_range("a number too large for the game");
    }
    return true;
  }
};

}  // namespace tg
