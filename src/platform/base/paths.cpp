/*
 * Locates folders from the running executable, not the working directory, and reads whole files.
 */
#include "platform/base/paths.h"

#include <fstream>
#include <sstream>

#include "platform/base/error.h"

namespace tg {
namespace {

// Programs are built into build/<preset>/.
std::filesystem::path BuildFolder() {
  // For /game/build/debug/app this gives /game/build, so content is sought in /game/content and
  // baked files in /game/build/baked.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

const std::filesystem::path& ContentFolder() {
  static const auto folder = BuildFolder().parent_path() / "content";
  return folder;
}

const std::filesystem::path& BakedFolder() {
  static const auto folder = BuildFolder() / "baked";
  return folder;
}

std::string ReadFile(const std::filesystem::path& file) {
  const std::ifstream stream(file, std::ios::binary);
  // Throws, so an empty result means an empty file.
  if (!stream) Fail("{} is missing or can't be read", file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace tg
