#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace tg {

/// A fault in the content or the code that the game can't carry on from. Only the top of a program
/// catches it, to say what is wrong in one line.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw Error(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tg
