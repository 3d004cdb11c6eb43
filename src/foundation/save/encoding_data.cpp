/*
 * Turns text into Base64, and floats into scrambled bytes that then go through the same Base64.
 * Decode runs the float path backwards and gives up at the first thing that doesn't fit. Both
 * directions must use the same HashCode, so a change to the hash or its input makes existing saves
 * unreadable.
 */
#include "foundation/save/encoding_data.h"

#include <bit>
#include <cmath>

#include "foundation/data/app_identity.h"

namespace tg {
namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // Strips two signs at most. A third one stays in the text and is refused below, as it is no
  // Base64 digit.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
  std::string bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char letter : text) {
    const std::size_t digit = kBase64.find(letter);
    if (digit == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(digit);
    held += 6;
    // For "TQ==" the digits 19 and 16 make 1232 with 12 bits held; shifting right by 4 gives 77,
    // the letter M. The 4 bits left at the end are dropped.
    if (held >= 8) bytes += static_cast<char>(bits >> (held -= 8));
  }
  return bytes;
}

}  // namespace

std::string EncodingData::Encode(std::string_view text) {
  std::string letters;
  std::uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : text) {
    bits = bits << 8 | byte;
    for (held += 8; held >= 6; held -= 6) letters += kBase64[bits >> (held - 6) & 63];
  }
  // Fills the last digit with zero bits. After the single letter M, 2 bits are held, and they
  // become digit 16, Q.
  if (held > 0) letters += kBase64[bits << (6 - held) & 63];
  while (letters.size() % 4 != 0) letters += '=';
  return letters;
}

std::string EncodingData::Encode(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  std::string bytes;
  for (unsigned i = 0; i < sizeof bits; ++i) {
    bytes += static_cast<char>((bits >> 8 * i) + i + HashCode());
  }
  return Encode(bytes);
}

std::optional<float> EncodingData::Decode(std::string_view text) {
  if (text.empty()) return 0.f;
  const std::optional<std::string> bytes = FromBase64(text);
  std::uint32_t bits = 0;
  if (!bytes || bytes->size() < sizeof bits) return std::nullopt;
  for (unsigned i = 0; i < sizeof bits; ++i) {
    // Unsigned wrap-around and the mask undo the overflow of encoding. With a scramble value of
    // 250, byte 10 at index 1 is stored as 261 - 256 = 5, and 5 - 1 - 250 comes back as 10.
    bits |= ((static_cast<unsigned char>((*bytes)[i]) - i - HashCode()) & 255) << 8 * i;
  }
  const auto value = std::bit_cast<float>(bits);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::uint32_t EncodingData::HashCode() {
  // FNV-1a, because std::hash may differ from one library version to the next.
  std::uint32_t hash = 2166136261;
  for (const unsigned char letter : kCompanyName) hash = (hash ^ letter) * 16777619;
  return hash;
}

}  // namespace tg
