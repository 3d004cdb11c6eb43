#pragma once

#include "battle/movement/movement.h"

namespace tg {

/// Moves its object straight after a point that may itself move. An obstacle holds it up.
class TargetMovement : public Movement {
 public:
  void Describe(Fields& fields) override;

  void SetTarget(PointGetter target, std::function<void()> onArrival = {}, float delay = 0);

  float speed = 1;

 private:
  Routine IEMove(PointGetter target, float delay);

  LayerMask layerBlock;
};

}  // namespace tg
