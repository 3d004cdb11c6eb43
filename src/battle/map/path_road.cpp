/*
 * Builds a road's parallel lanes from the nodes below it: the middle one first, then a left and a
 * right one for each pair. `GetPath` does this on its first call and returns the same list from
 * then on. Later changes to the nodes do not show, and a walker can keep a pointer to the list.
 */
#include "battle/map/path_road.h"

#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kClosestPoints = 0.2f;

/// The lane that runs `offset` to the left of the nodes.
Path CreatePoint(const std::vector<RoadNode*>& nodes, float offset) {
  if (nodes.size() < 2) return {};
  std::vector<Vec3> lane;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Vec3 before = nodes[i ? i - 1 : 0]->Position();
    const Vec3 after = nodes[std::min(i + 1, nodes.size() - 1)]->Position();
    // The direction runs from the node before to the node after; at either end the node stands in
    // for its missing neighbour.
    const Vec2 along = Normalized(Vec2(after - before));
    const Vec3 point = nodes[i]->Position() +
                       Extensions::ToPos2D({-along.y, along.x}) * (offset * nodes[i]->width);
    if (lane.empty() || glm::distance(lane.back(), point) > kClosestPoints) lane.push_back(point);
  }
  return lane;
}

}  // namespace

void PathRoad::Describe(Fields& fields) {
  fields.Optional("radius", radius);
  fields.Optional("countLand", countLand);
  fields.Optional("pathType", pathType);
  fields.Optional("exits", exits);
}

const Lanes& PathRoad::GetPath() {
  if (!listPoint) listPoint = LoadRoad();
  return *listPoint;
}

Lanes PathRoad::LoadRoad() const {
  const std::vector<RoadNode*> nodes = Owner().AllInChildren<RoadNode>();
  Lanes lanes{CreatePoint(nodes, 0)};
  const int pairs = (countLand - 1) / 2;
  // Radius 1 and `countLand` 5 give two pairs, 1/3 and 2/3 to each side before a node's width
  // scales them.
  for (int i = 1; i <= pairs; ++i) {
    for (const int side : {1, -1})
      lanes.push_back(CreatePoint(nodes, side * radius * i / (pairs + 1)));
  }
  return lanes;
}

}  // namespace tg
