#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

/// Replaces a file in one step, so that a failure or a crash leaves the earlier one.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// Writes a file of the user folder in that way on another thread, and yields its path. It yields
/// nothing when the write fails or the name would lead out of the folder.
std::future<std::optional<std::filesystem::path>> WriteUserFile(const std::string& name,
                                                                std::string bytes);

}  // namespace tg
