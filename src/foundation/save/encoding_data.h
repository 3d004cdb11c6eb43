#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

/// Scrambles saved numbers and their keys so that they can't be read or edited at a glance. It is
/// no cipher, and every save depends on it staying as it is.
class EncodingData {
 public:
  /// Standard Base64.
  static std::string Encode(std::string_view text);
  /// The float's four little-endian bytes, each raised by its index and the scramble value, in
  /// Base64.
  static std::string Encode(float value);
  /// 0 for an empty text. Nothing for one that is not Base64, is too short or is no finite number.
  static std::optional<float> Decode(std::string_view text);
  /// A hash of the company's name. Its low 8 bits are the scramble value.
  static std::uint32_t HashCode();
};

}  // namespace tg
