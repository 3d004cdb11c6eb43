/*
 * Passes rows to the sink, halves them and calls itself with the result for the next level. The
 * rows had so far and the one left waiting are kept per level between calls, so the picture may be
 * cut into bands of any height. Rows must be whole and come in order.
 */
#include "platform/render/smaller_copies.h"

#include <algorithm>
#include <glm/common.hpp>

namespace tg {
namespace {

// Adding 2 before the division rounds to the nearest: 0, 0, 1 and 1 give 1, not 0.
uint32_t MeanOf(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  uint32_t mean = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](uint32_t pixel) { return pixel >> shift & 0xffu; };
    mean |= (channel(a) + channel(b) + channel(c) + channel(d) + 2) / 4 << shift;
  }
  return mean;
}

/// A row of the smaller copy from two rows of the larger; a lone last column is its own pair.
void Halve(std::span<const uint32_t> upper, std::span<const uint32_t> lower,
           std::span<uint32_t> to) {
  // The clamp matters only at a width of one. Five columns give two pixels, from the first four.
  const size_t last = upper.size() - 1;
  for (size_t x = 0; x < to.size(); ++x) {
    const size_t left = 2 * x, right = std::min(left + 1, last);
    to[x] = MeanOf(upper[left], upper[right], lower[left], lower[right]);
  }
}

}  // namespace

SmallerCopies::SmallerCopies(glm::ivec2 size, int count, Sink sink)
    : sizes{size}, had(size_t(count) + 1), waiting(size_t(count) + 1), sink(std::move(sink)) {
  // A picture of 5 by 3 gets copies of 2 by 1, then 1 by 1.
  for (int i = 0; i < count; ++i) sizes.push_back(glm::max(sizes.back() / 2, 1));
}

void SmallerCopies::Add(std::span<const uint32_t> rows) { Add(0, rows); }

void SmallerCopies::Add(size_t level, std::span<const uint32_t> rows) {
  const glm::ivec2 size = sizes[level];
  if (rows.empty()) return;
  sink(int(level), had[level], size, rows);
  had[level] += int(rows.size() / size.x);
  if (level + 1 == sizes.size()) return;

  // Each row of the copy is made of a pair of rows; a picture of one row pairs it with itself.
  const auto width = size_t(size.x);
  const glm::ivec2 smaller = sizes[level + 1];
  std::vector<uint32_t>& lone = waiting[level];
  std::vector<uint32_t> made;
  const auto row = [&](size_t i) { return rows.subspan(i * width, width); };
  const size_t count = rows.size() / width;
  size_t next = 0;
  if (!lone.empty()) {
    made.resize(smaller.x);
    Halve(lone, row(0), made);
    lone.clear();
    next = 1;
  }
  // With five rows given at once, two are wanted and two pairs made; the fifth finds the copy full
  // below and is dropped.
  const int wanted = smaller.y - had[level + 1] - int(made.size() / smaller.x);
  const size_t pairs = std::min((count - next) / 2, size_t(std::max(wanted, 0)));
  made.resize(made.size() + pairs * smaller.x);
  for (size_t i = 0; i < pairs; ++i, next += 2) {
    // Counting back from the end leaves the row made from `lone`, if there is one, at the front.
    Halve(row(next), row(next + 1),
          std::span(made).subspan(made.size() - (pairs - i) * smaller.x, smaller.x));
  }
  if (next < count) {
    if (size.y == 1) {
      made.resize(smaller.x);
      Halve(row(next), row(next), made);
    } else if (had[level + 1] + int(made.size() / smaller.x) < smaller.y) {
      // Copied, because the span may point into the caller's `made`, which is gone after this
      // call.
      lone.assign(row(next).begin(), row(next).end());
    }
  }
  Add(level + 1, made);
}

}  // namespace tg
