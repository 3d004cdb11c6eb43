#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tg {

/// Records play events as lines of JSON in a file beside the save. Nothing is sent anywhere.
namespace Analytics {

using Parameters = std::vector<std::pair<std::string, std::string>>;

/// When the file has grown to this size it replaces the one before it, so at most two are kept.
inline constexpr uintmax_t kLargestFile = 256 << 10;

/// A failure to write is of no concern to the game.
void LogEvent(std::string_view name, const Parameters& parameters);

/// Empty where the device has no folder for the user.
std::filesystem::path File();

}  // namespace Analytics
}  // namespace tg
