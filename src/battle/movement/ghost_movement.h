#pragma once

#include "battle/movement/path_movement.h"

namespace tg {

/// Sends the `PathMovement` of its object on a wandering curve around a target, and then into it.
class GhostMovement : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { movement = Require<PathMovement>(); }

  void SetTarget(Vec3 target, PointGetter offset, std::function<void()> onArrival);

 private:
  float rangeNoise = 3;
  int countNoise = 5;
  Handle<PathMovement> movement;
};

}  // namespace tg
