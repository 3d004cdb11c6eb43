#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace tg {

/// The ground that agents may walk on, as polygons. Without one, they walk in straight lines.
class NavMap : public Component {
 public:
  /// The one that was built last; null when it is gone.
  static NavMap* Current();

  NavMap();
  ~NavMap() override;

  /// Lays polygons over those parts of `area` for which `isWalkable` holds.
  void Build(const Box& area, const std::function<bool(Vec2)>& isWalkable);

  /// The corners of the shortest way, which ends as near to `to` as can be reached. A start off the
  /// walkable ground first leads back onto it.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  struct Mesh;

  std::unique_ptr<Mesh> mesh;
};

}  // namespace tg
