#include "platform/base/log.h"

#include <cstdio>

#include "platform/base/enum_names.h"
#include "platform/base/per_run.h"

namespace tg::Log {
namespace {

struct State {
  Sink sink;
  int errors = 0;
};

}  // namespace

void Write(Level level, const std::string& line) {
  State& state = PerRun<State>();
  if (level == Level::error) ++state.errors;
  if (state.sink) return state.sink(level, line);
  // Unlike fmt::print, this does not throw when the stream is closed or the disk is full.
  std::fputs(fmt::format("{}: {}\n", NameOf(level), line).c_str(), stderr);
}

void Redirect(Sink sink) { PerRun<State>().sink = std::move(sink); }

int ErrorCount() { return PerRun<State>().errors; }

}  // namespace tg::Log
