#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/assets/sprite.h"
#include "platform/render/look.h"

namespace tg {

/// Four corners in anticlockwise order from the lower left, each with its place on the sheet and a
/// colour that multiplies the look's.
struct Quad {
  std::array<Vec2, 4> points;
  std::array<Vec2, 4> uvs;
  std::array<Color, 4> colors{};
};

/// What renderers draw with. It batches what it is given, in the order given.
class Painter {
 public:
  /// What an object inherits from those above it. A renderer may change it for its own drawing.
  struct State {
    Affine transform;         ///< From the object's own space to the world.
    float alpha = 1;          ///< The product of the groups above.
    std::optional<Box> clip;  ///< In the world.
  };

  virtual ~Painter() = default;

  /// Draws a sprite; `placement` takes its art units to the object's own space.
  void Draw(const Sprite& sprite, const Affine& placement, const Look& look);

  /// Draws the part of a sprite that lies within `part` of its frame, stretched over `box`.
  void DrawPart(const Sprite& sprite, const Box& part, const Box& box, const Look& look);

  /// Fills a box with a sprite. Its nine-slice borders stay `unit` times their size in art units.
  void DrawSliced(const Sprite& sprite, const Box& box, float unit, const Look& look);

  /// Draws any part of the sheet or texture that `source` lies on, in the object's own space.
  virtual void Draw(const Sprite& source, const Quad& quad, const Look& look) = 0;

  /// Whether anything within a box of the object's own space could be seen.
  virtual bool Sees(const Box& box) const = 0;

  /// How many pixels of the screen one unit of the world covers.
  virtual float PixelsPerUnit() const = 0;

  /// The atlas page that a picture drawn over a box of the object's own space had best be on to
  /// join a batch: that of what lies under it, or else of what was drawn last. Null if unknown.
  virtual const Sheet* PageUnder(const Box& /*box*/) const { return nullptr; }

  State state;
};

/// What a frame draws, written down bit for bit, to tell a frame that would draw just what the
/// last one drew: such a frame need not be drawn at all. Whatever could change a pixel must be
/// written down, in the order it is drawn.
class FrameRecord {
 public:
  void Clear() { bytes.clear(); }

  /// Writes down a value, which must have no padding: its bytes are compared, not its fields.
  template <typename T>
    requires(!std::is_pointer_v<T> && !std::ranges::range<T>)
  void Add(const T& value) {
    AddAll(std::span(&value, 1));
  }
  /// Writes down the values of a contiguous range, as `Add` does each.
  template <std::ranges::contiguous_range Values>
  void AddAll(const Values& values) {
    using Value = std::ranges::range_value_t<Values>;
    static_assert(std::is_trivially_copyable_v<Value> && !std::is_pointer_v<Value>);
    const auto* from = reinterpret_cast<const std::byte*>(std::ranges::data(values));
    bytes.insert(bytes.end(), from, from + std::ranges::size(values) * sizeof(Value));
  }
  /// A pointer stands for what it points at.
  void Add(const void* pointer) { Add(reinterpret_cast<uintptr_t>(pointer)); }

  bool operator==(const FrameRecord&) const = default;

 private:
  std::vector<std::byte> bytes;
};

}  // namespace tg
