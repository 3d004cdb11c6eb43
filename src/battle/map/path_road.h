#pragma once

#include <optional>

#include "battle/movement/path.h"
#include "foundation/data/path_type.h"
#include "platform/scene/component.h"

namespace tg {

/// One control point of a road.
class RoadNode : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("width", width); }

  float width = 1;  ///< How far the side lanes spread here, as a factor of the road's radius.
};

/// A road through the nodes below it, as parallel lanes.
class PathRoad : public Component {
 public:
  void Describe(Fields& fields) override;

  const Lanes& GetPath();

  PathType pathType = PathType::road;
  bool exits = true;  ///< Not so for a road that ends in a portal.

 private:
  Lanes LoadRoad() const;

  float radius = 1;
  int countLand = 3;  ///< An even number gives one lane fewer.
  std::optional<Lanes> listPoint;
};

}  // namespace tg
