#pragma once

#include <filesystem>
#include <string>

namespace tg {

/// The content sources and what the bake made of them, found from where the program lies.
const std::filesystem::path& ContentFolder();
const std::filesystem::path& BakedFolder();

/// The whole of a file that the game can't do without.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace tg
