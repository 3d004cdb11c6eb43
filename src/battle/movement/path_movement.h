#pragma once

#include <functional>

#include "battle/movement/movement.h"
#include "battle/movement/path.h"

namespace tg {

/// Moves its object along a path by distance travelled.
class PathMovement : public Movement {
 public:
  PathMovement() { ReadsWithStep(&points); }
  void Describe(Fields& fields) override;
  void OnFrame() override;

  void SetPath(Path path, float startDistance = 0, std::function<void()> onArrival = {});
  void StartMove();
  /// Stops without reporting an arrival.
  void Stop() { isMoving = false; }

  bool Moving() const { return speedCurrent > 0 && !pause; }
  float DistanceToEnd() const { return lengthPath - distanceCurrent; }

  // What a step reads lies together, at the front: a crowd's walkers are fetched from memory anew
  // every frame. The frame's loop fetches the first four lines, where all of it but the path and
  // the offset fits; `FetchAhead` fetches the line of those two.

  float speed = 1;
  float distanceCurrent = 0;
  bool pause = false;

 private:
  bool untimeScale = false;
  bool isMoving = false;
  float SpeedUp = 0;
  float speedCurrent = 0, lengthPath = 0;
  size_t segment = 0;

 public:
  std::function<float()> moveSpeed;  ///< Multiplies the speed, if set.
  Path points;
  PointGetter Offset;  ///< Added to every position, if set.
  /// Raised on every arrival, before the callback that came with the path.
  Signal<> onEnd;

 private:
  Vec3 CurrentPoint();
};

}  // namespace tg
