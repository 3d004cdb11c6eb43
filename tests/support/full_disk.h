#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tg {

/// No file may grow while it lives, as on a full disk.
class FullDisk {
 public:
  FullDisk() : usualHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit usual{};
  void (*usualHandler)(int);
};

}  // namespace tg
