/*
 * Flies an object to a target whose place is asked for anew each frame. `SetTarget` starts the
 * flight, and `OnFrame` carries it through launch and spiral until it is close enough to arrive.
 */
#include "battle/movement/chase_movement.h"

namespace tg {
namespace {

constexpr float kLaunchSeconds = 1;
constexpr float kArrivalDistance = 0.2f;
constexpr float kRadiansPerSecond = 10;

}  // namespace

void ChaseMovement::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("speedRotate", speedRotate);
}

void ChaseMovement::SetTarget(PointGetter target, Vec3 direction, std::function<void()> onArrival) {
  position = std::move(target);
  startDirection = direction;
  callback = std::move(onArrival);
  center = Position();
  t = rangeOffset = 0;
  move = true;
}

void ChaseMovement::OnFrame() {
  if (!move) return;
  const Vec3 target = position();
  const float step = Clock::Step();
  t += step;

  if (t < kLaunchSeconds) {
    center = Position() + startDirection * (speed * step);
    // The x of the starting direction is overridden: sideways the launch already closes in on the
    // target.
    center.x = MoveTowards(Position(), target, speed * step).x;
  } else {
    const bool far = PlaneDistance(center, target) > kArrivalDistance;
    if (far) center = MoveTowards(center, target, speed * step);
    // The circle widens to 1 on the way and shrinks to 0 once the centre is there, which brings
    // the object in.
    rangeOffset = MoveTowards(rangeOffset, far ? 1 : 0, 2 * speedRotate * step);
  }
  const float turn = t * speedRotate * kRadiansPerSecond;
  MoveTo(center + Vec3(std::cos(turn), std::sin(turn), 0) * rangeOffset);

  if (PlaneDistance(Position(), target) >= kArrivalDistance) return;
  // Cleared before the callback, which may call `SetTarget` and so set it again.
  move = false;
  Arrive();
}

}  // namespace tg
