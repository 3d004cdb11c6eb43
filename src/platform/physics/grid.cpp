/*
 * Finds the colliders near an area through a table of square cells. Build takes a snapshot of each
 * collider's bounds and position and stores per cell the places of the colliders that reach into
 * it. Gather reads the cells under an area and drops repeats and near misses. Update has to come
 * before Gather, At or LargestRadius, since they answer from the last snapshot.
 */
#include "platform/physics/grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tg {

Bounds ColliderGrid::BoundsOf(const Outline& outline) {
  Bounds bounds{outline.points[0], outline.points[0]};
  for (int i = 0; i < outline.count; ++i) {
    bounds.low = glm::min(bounds.low, outline.points[i] - outline.radius);
    bounds.high = glm::max(bounds.high, outline.points[i] + outline.radius);
  }
  return bounds;
}

void ColliderGrid::Update(const std::vector<Collider*>& list, uint64_t listVersion) {
  const uint64_t places = Object::PlaceChanges();
  // Without built, a first call while both counters are still 0 would pass as up to date.
  if (built && builtFromList == listVersion && builtAtPlaces == places) return;
  Build(list);
  built = true;
  builtFromList = listVersion;
  builtAtPlaces = places;
  ++builds;
}

int ColliderGrid::Column(float x) const {
  // Anything beyond the edge falls into the border cell: with 3 columns of width 1 from origin 0,
  // x = 7.2 gives 2 and x = -4 gives 0.
  return std::clamp(static_cast<int>(std::floor((x - origin.x) / cellSize)), 0, columns - 1);
}

int ColliderGrid::Row(float y) const {
  return std::clamp(static_cast<int>(std::floor((y - origin.y) / cellSize)), 0, rows - 1);
}

void ColliderGrid::Build(const std::vector<Collider*>& list) {
  entries.clear();
  largestRadius = 0;
  Bounds all{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (Collider* collider : list) {
    const Object& owner = collider->Owner();
    const Vec3 position = owner.Position();
    Bounds bounds = BoundsOf(collider->WorldOutline());
    // Near searches by the object's position, which an offset can leave outside the outline.
    bounds = {glm::min(bounds.low, Vec2(position)), glm::max(bounds.high, Vec2(position))};
    entries.push_back({collider, position, bounds});
    all = {glm::min(all.low, bounds.low), glm::max(all.high, bounds.high)};
    if (const CircleCollider* body = collider->Body()) {
      largestRadius = std::max(largestRadius, body->radius);
    }
  }
  if (entries.empty()) all = {};

  origin = all.low;
  const Vec2 extent = all.high - all.low;
  // An extent of 10 keeps cells 1 wide and gives 11 columns; one of 200 widens them to 3.125 and
  // is held to 64 columns.
  cellSize = std::max({kCellSize, extent.x / kMostCells, extent.y / kMostCells});
  columns = std::min(kMostCells, static_cast<int>(extent.x / cellSize) + 1);
  rows = std::min(kMostCells, static_cast<int>(extent.y / cellSize) + 1);

  // Two passes: count what each cell holds, then fill the cells in the order of the list.
  cellStart.assign(Cell(0, rows) + 1, 0);
  const auto forEachCell = [&](const Bounds& bounds, auto&& visit) {
    const int right = Column(bounds.high.x), top = Row(bounds.high.y);
    for (int row = Row(bounds.low.y); row <= top; ++row) {
      for (int column = Column(bounds.low.x); column <= right; ++column) {
        visit(Cell(column, row));
      }
    }
  };
  for (const Entry& entry : entries) {
    forEachCell(entry.bounds, [&](size_t cell) { ++cellStart[cell + 1]; });
  }
  // Counts were put one cell ahead, so the running sum turns them into starts: counts 2, 0, 3
  // stand as 0, 2, 0, 3 and become 0, 2, 2, 5.
  for (size_t cell = 1; cell < cellStart.size(); ++cell) cellStart[cell] += cellStart[cell - 1];
  items.resize(cellStart.back());
  cellFill.assign(cellStart.begin(), cellStart.end() - 1);
  for (uint32_t place = 0; place < entries.size(); ++place) {
    forEachCell(entries[place].bounds, [&](size_t cell) { items[cellFill[cell]++] = place; });
  }
  seenBy.assign(entries.size(), searches);
}

void ColliderGrid::Gather(const Bounds& area, std::vector<uint32_t>& found) {
  const size_t first = found.size();
  if (entries.empty()) return;
  ++searches;
  const int right = Column(area.high.x), top = Row(area.high.y);
  for (int row = Row(area.low.y); row <= top; ++row) {
    for (int column = Column(area.low.x); column <= right; ++column) {
      const size_t cell = Cell(column, row);
      for (uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
        const uint32_t place = items[i];
        if (std::exchange(seenBy[place], searches) == searches) continue;
        if (entries[place].bounds.Meets(area)) found.push_back(place);
      }
    }
  }
  // Cells are read row by row, so the places need sorting back into list order; what found held
  // before the call stays as it was.
  std::sort(found.begin() + static_cast<std::ptrdiff_t>(first), found.end());
}

}  // namespace tg
