#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tg::fuzz {

/// Keeps the log quiet, and turns a logged error into a crash that the fuzzer reports: outside
/// bytes may be refused with a warning, never with an error. Every fuzzer's start calls it.
void CrashOnLoggedError();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Every plain key that the progress readers look at, built from the content.
const std::vector<std::string>& ProgressKeys();

/// Reads all of the progress through the game's own accessors, as the menus and battles do.
void ReadAllProgress();

}  // namespace tg::fuzz
