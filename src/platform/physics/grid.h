#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"

namespace tg {

/// A box on the plane, with its lowest and highest corner.
struct Bounds {
  Vec2 low{0}, high{0};

  bool Meets(const Bounds& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
           other.low.y <= high.y;
  }
};

/// The colliders of one layer's list, sorted into square cells by place, so that a search of a
/// small part of the field looks at few of them. It is built again from the list whenever the list
/// has changed or anything in the world has moved since it was last built, so it is never out of
/// date when it is searched.
class ColliderGrid {
 public:
  struct Entry {
    Collider* collider;
    /// Of the collider's object, with its depth.
    Vec3 position;
    /// Of the outline, grown to take in the object's position too.
    Bounds bounds;
  };

  /// Cells are at least this wide, and there are never more than `kMostCells` in a row.
  static constexpr float kCellSize = 1;
  static constexpr int kMostCells = 64;

  static Bounds BoundsOf(const Outline& outline);

  /// Brings the grid up to date with the list, which is `listVersion` since it was last changed.
  void Update(const std::vector<Collider*>& list, uint64_t listVersion);

  /// The places in the list, in order, of the colliders whose bounds meet `area`.
  void Gather(const Bounds& area, std::vector<uint32_t>& found);

  const Entry& At(uint32_t place) const { return entries[place]; }
  /// The largest radius of the circle collider that the objects of the list carry first.
  float LargestRadius() const { return largestRadius; }
  /// How often it has been built.
  uint64_t Builds() const { return builds; }

 private:
  int Column(float x) const;
  int Row(float y) const;
  size_t Cell(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
  }
  void Build(const std::vector<Collider*>& list);

  std::vector<Entry> entries;
  /// The entries of cell `i` are `items[cellStart[i]]` up to `items[cellStart[i + 1]]`.
  std::vector<uint32_t> cellStart, items, cellFill;
  /// Per entry, the last search that looked at it, so that one spread over cells is seen once.
  std::vector<uint32_t> seenBy;
  uint32_t searches = 0;
  Vec2 origin{0};
  float cellSize = kCellSize;
  int columns = 0, rows = 0;
  float largestRadius = 0;
  bool built = false;
  uint64_t builtFromList = 0, builtAtPlaces = 0, builds = 0;
};

/// The live colliders of each layer, in lists and in grids.
struct ColliderGrids : std::array<ColliderGrid, kMostLayers> {};

}  // namespace tg
