#pragma once

#include <functional>

#include "battle/movement/movement.h"
#include "battle/movement/path.h"

namespace tg {

/// Moves its object along a path by distance travelled.
class PathMovement : public Movement {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

  void SetPath(Path path, float startDistance = 0, std::function<void()> onArrival = {});
  void StartMove();
  /// Stops without reporting an arrival.
  void Stop() { isMoving = false; }

  bool Moving() const { return speedCurrent > 0 && !pause; }
  float DistanceToEnd() const { return lengthPath - distanceCurrent; }

  /// Raised on every arrival, before the callback that came with the path.
  Signal<> onEnd;

  float speed = 1;
  std::function<float()> moveSpeed;  ///< Multiplies the speed, if set.
  PointGetter Offset;                ///< Added to every position, if set.
  float distanceCurrent = 0;
  bool pause = false;
  Path points;

 private:
  Vec3 CurrentPoint();

  float SpeedUp = 0;
  bool untimeScale = false;
  bool isMoving = false;
  float speedCurrent = 0, lengthPath = 0;
  size_t segment = 0;
};

}  // namespace tg
