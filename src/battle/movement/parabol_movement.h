#pragma once

#include "battle/movement/movement.h"

namespace tg {

/// Throws its object in an arc over the tilted battlefield.
class ParabolMovement : public Movement {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;

  void SetDestination(Vec3 target, std::function<void()> onArrival);

  PointGetter Offset;  ///< Added to every position, if set.
  Vec2 velocity{0};    ///< The last frame's step.

 private:
  float Gravity() const { return 9.8f * gravityScale; }
  void Fly();

  float angle = 70, gravityScale = 1, timeScale = 1;
  float fixTime = -1;  ///< How long every flight takes, unless it is -1.

  Vec3 pos0{0}, posTarget{0};
  float t = 0, tEnd = 0;
  bool isMove = false;
};

}  // namespace tg
