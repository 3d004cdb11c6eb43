#pragma once

#include <sys/types.h>
#include <chrono>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/temp_folder.h"

namespace tg {

/// A program of the release build, whichever build the tests are.
std::filesystem::path ReleaseProgram(const char* name);

/// A program that a test has started. It ends with this object, or with the test's process if that
/// dies first.
class Process {
 public:
  using Command = std::vector<std::string>;
  static constexpr std::chrono::seconds kPatience{60};

  /// Runs `command` in `folder`.
  Process(const std::filesystem::path& folder, const Command& command);
  Process(const Process&) = delete;
  ~Process();

  /// Waits until `holds`. False if the program ends first, or if that takes far too long.
  bool RunsUntil(const std::function<bool()>& holds, std::chrono::seconds patience = kPatience);
  /// Waits for its exit status, as a shell gives it. Empty if it goes on for far too long.
  std::optional<int> Wait(std::chrono::seconds patience = kPatience);
  /// What it has written to its standard output and error.
  std::string Output() const;

 private:
  bool HasEnded();

  TempFolder logFolder;
  pid_t id = 0;
  std::optional<int> status;
};

}  // namespace tg
