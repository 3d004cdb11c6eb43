/*
 * Condenses the times of the drawn frames into the figures of a report: percentiles, totals and
 * the longest stalls. The lists are sorted as copies, so the caller's timing keeps its order in
 * time.
 */
#include <algorithm>

#include "playtest/commands.h"

namespace tg {
namespace {

constexpr size_t kStallsTold = 10;

double Percentile(std::vector<double> times, double share) {
  if (times.empty()) return 0;
  std::ranges::sort(times);
  // Of four times, a share of 0.5 picks index 2, and a share of 1 gives 4, which is held to the
  // last index, 3.
  return times[std::min(times.size() - 1, static_cast<size_t>(times.size() * share))];
}

}  // namespace

void AddTimes(Report& report, const FrameTimes& timing) {
  report["timed_frames"] = timing.milliseconds.size();
  report["median_ms"] = Percentile(timing.milliseconds, 0.5);
  report["p99_ms"] = Percentile(timing.milliseconds, 0.99);
  report["worst_ms"] = Percentile(timing.milliseconds, 1);
  report["draw_calls"] = timing.mostDrawCalls;
  report["stalls"] = timing.stalls.size();
  report["glyphs_on_showing"] = timing.glyphsOnShowing;
  std::vector<FrameTimes::Stall> worst = timing.stalls;
  std::ranges::sort(worst, std::ranges::greater{}, &FrameTimes::Stall::milliseconds);
  worst.resize(std::min(worst.size(), kStallsTold));
  Report& told = report["worst_stalls"] = Report::array();
  for (const auto& [milliseconds, during, glyphs] : worst) {
    told.push_back({{"ms", std::lround(milliseconds)}, {"during", during}, {"glyphs", glyphs}});
  }
}

}  // namespace tg
