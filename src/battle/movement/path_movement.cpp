/*
 * Moves an object by adding to a distance and asking the path for the point there. SetPath stores
 * the path and starts the move; OnFrame continues it until the distance equals the path's length,
 * then reports the arrival.
 */
#include "battle/movement/path_movement.h"

#include "platform/base/log.h"

namespace tg {

void PathMovement::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("SpeedUp", SpeedUp);
  fields.Optional("untimeScale", untimeScale);
}

void PathMovement::SetPath(Path path, float startDistance, std::function<void()> onArrival) {
  callback = std::move(onArrival);
  points = std::move(path);
  distanceCurrent = startDistance;
  StartMove();
}

void PathMovement::StartMove() {
  // `At` needs at least one segment, so a shorter path leaves the object where it is and reports
  // no arrival.
  isMoving = points.Points().size() >= 2;
  if (!isMoving) return Log::Warning("Path points are invalid!");
  pause = false;
  lengthPath = points.Length();
  Owner().SetPosition(CurrentPoint());
}

void PathMovement::OnFrame() {
  if (!isMoving || pause) return;
  const float step = Clock::Step(untimeScale ? Time::real : Time::game);
  speedCurrent = (1 + step * SpeedUp) * speed * (moveSpeed ? moveSpeed() : 1);
  // A negative speed stands still instead of walking back.
  const float reached =
      MoveTowards(distanceCurrent, lengthPath, std::max(step * speedCurrent, 0.f));
  if (reached != distanceCurrent) {
    distanceCurrent = reached;
    MoveTo(CurrentPoint());
  }
  if (distanceCurrent != lengthPath) return;

  isMoving = false;
  // The state is cleared before anyone is told, so a listener may call SetPath from here and keep
  // its new callback.
  const auto arrived = std::exchange(callback, nullptr);
  onEnd();
  if (arrived) arrived();
}

Vec3 PathMovement::CurrentPoint() {
  return points.At(distanceCurrent, segment) + (Offset ? Offset() : Vec3(0));
}

}  // namespace tg
