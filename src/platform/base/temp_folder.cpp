/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "platform/base/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/error.h"

namespace tg {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tallowgate-XXXXXX";
  // mkdtemp replaces the X's in place, so name then holds the real path.
  if (!mkdtemp(name.data())) Fail("could not make {}: {}", name, std::strerror(errno));
  path = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace tg
