/*
 * Keeps the release functions of per-run state and runs them in reverse order.
 */
#include "platform/base/per_run.h"

#include <vector>

namespace tg {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void detail::AtEndOfRun(void (*release)()) { releases.push_back(release); }

void ReleaseRunState() {
  while (!releases.empty()) {
    const auto release = releases.back();
    // Removed before the call, since a release may register new state.
    releases.pop_back();
    release();
  }
}

}  // namespace tg
