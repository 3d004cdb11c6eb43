/*
 * Appends each event on its own, opening and closing the file again, after moving a full one
 * aside.
 */
#include "platform/online/analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device/device.h"

namespace tg::Analytics {

void LogEvent(std::string_view name, const Parameters& parameters) {
  const std::filesystem::path file = File();
  if (file.empty()) return;
  std::error_code error;
  // A missing file sets the error, and so is not renamed.
  if (std::filesystem::file_size(file, error) >= kLargestFile && !error) {
    std::filesystem::rename(file, file.string() + ".old", error);
  }

  nlohmann::ordered_json line{{"event", name}};
  for (const auto& [key, value] : parameters) line[key] = value;
  // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw on them.
  std::ofstream(file, std::ios::app)
      << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::filesystem::path File() {
  const std::filesystem::path folder = Device::Current().UserFolder();
  return folder.empty() ? folder : folder / "analytics.jsonl";
}

}  // namespace tg::Analytics
