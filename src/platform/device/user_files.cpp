/*
 * Writes the bytes to a temporary neighbour of the target and renames it into place once they are
 * synced, on the caller's thread or on one of its own.
 */
#include "platform/device/user_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/device/device.h"

namespace tg {

namespace fs = std::filesystem;

bool WriteWholeFile(const fs::path& file, std::string_view bytes) {
  // A rename replaces in one step only within a file system, hence the same folder. mkostemp
  // overwrites the X's in place.
  std::string unfinished = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(unfinished.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written <= 0) break;
    bytes.remove_prefix(written);
  }
  const bool whole = bytes.empty() && fsync(descriptor) == 0;
  close(descriptor);
  if (whole && std::rename(unfinished.c_str(), file.c_str()) == 0) return true;
  std::remove(unfinished.c_str());
  return false;
}

std::future<std::optional<fs::path>> WriteUserFile(const std::string& name, std::string bytes) {
  // The filename of "a/b" is "b", which differs, so names with a folder part are refused.
  const bool isPlainName = fs::path(name).filename() == name;
  // The capture is evaluated on the calling thread, so the worker never asks for the current
  // device. Destroying the returned future waits for the worker.
  return std::async(std::launch::async,
                    [isPlainName, file = Device::Current().UserFolder() / name,
                     bytes = std::move(bytes)]() -> std::optional<fs::path> {
                      if (isPlainName && WriteWholeFile(file, bytes)) return file;
                      return std::nullopt;
                    });
}

}  // namespace tg
