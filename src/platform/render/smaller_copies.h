#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace tg {

/// Makes the smaller copies of a picture that the driver samples when it is drawn small, each half
/// the size of the one before (no side below one) and each pixel the mean of four, from the
/// picture's rows as they come, the top first. So a large picture need never be held whole.
class SmallerCopies {
 public:
  /// Takes rows of a level, 0 being the picture itself: the first row's number, the level's size,
  /// and the rows' pixels one after another.
  using Sink = std::function<void(int level, int row, glm::ivec2 size, std::span<const uint32_t>)>;

  SmallerCopies(glm::ivec2 size, int count, Sink sink);

  /// Hands on the next whole rows of the picture, then the rows of its copies that they complete.
  void Add(std::span<const uint32_t> rows);

  /// The size of each level, the picture's first.
  const std::vector<glm::ivec2>& Sizes() const { return sizes; }

 private:
  void Add(size_t level, std::span<const uint32_t> rows);

  std::vector<glm::ivec2> sizes;
  /// Of each level, the rows it has had, and one that waits for the row below it.
  std::vector<int> had;
  std::vector<std::vector<uint32_t>> waiting;
  Sink sink;
};

}  // namespace tg
