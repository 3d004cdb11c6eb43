#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tg {

/// Sets an environment variable until the end of the scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name(name) {
    if (const char* old = std::getenv(name)) before = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name;
  std::optional<std::string> before;
};

}  // namespace tg
