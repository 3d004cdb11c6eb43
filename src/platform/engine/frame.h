#pragma once

#include <functional>

namespace tg {

/// Runs one frame that comes `realSeconds` after the last. `draw` is called when the frame is ready
/// to be shown; the game goes the same way with or without it.
void RunFrame(double realSeconds, const std::function<void()>& draw = {});

/// Ends the run: destroys every object, then all other state.
void EndRun();

/// Ends the run when it goes out of scope.
class RunScope {
 public:
  RunScope() = default;
  RunScope(const RunScope&) = delete;
  ~RunScope() { EndRun(); }
};

}  // namespace tg
