#pragma once

#include "battle/movement/movement.h"

namespace tg {

/// A homing flight: off in a starting direction for a second, then in a spiral around a centre that
/// flies straight at the target.
class ChaseMovement : public Movement {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

  void SetTarget(PointGetter target, Vec3 direction, std::function<void()> onArrival);

 private:
  float speed = 1, speedRotate = 1;

  PointGetter position;
  Vec3 startDirection{0}, center{0};
  float t = 0, rangeOffset = 0;
  bool move = false;
};

}  // namespace tg
