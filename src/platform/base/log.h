#pragma once

#include <functional>
#include <string>
#include <utility>

#include <fmt/format.h>

/// The diagnostic log: plain lines on the standard error stream. An error is something that should
/// never happen in a correct game, and fails a playtest; trouble from outside is a warning.
namespace tg::Log {

enum class Level { info, warning, error };
using Sink = std::function<void(Level, const std::string&)>;

void Write(Level level, const std::string& line);

/// Sends the rest of this run's lines to `sink` in place of the standard error stream.
void Redirect(Sink sink);

int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tg::Log
