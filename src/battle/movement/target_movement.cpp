/*
 * Chases a point in a routine that takes one step a frame, until the object is within a tenth of a
 * unit of it.
 */
#include "battle/movement/target_movement.h"

#include "platform/physics/physics.h"

namespace tg {
namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

void TargetMovement::Describe(Fields& fields) {
  fields.Required("speed", speed);
  fields.Optional("layerBlock", layerBlock);
}

void TargetMovement::SetTarget(PointGetter target, std::function<void()> onArrival, float delay) {
  callback = std::move(onArrival);
  Restart(IEMove(std::move(target), delay));
}

Routine TargetMovement::IEMove(PointGetter target, float delay) {
  co_await Seconds(delay);
  // The target is asked for again on each pass, since it may have moved.
  while (glm::distance(Position(), target()) > kArrivalDistance) {
    const Vec3 next = MoveTowards(Position(), target(), speed * Clock::Step());
    const auto obstacle = Physics::LineCast(Position(), next, layerBlock);
    // A blocked step ends at the hit point, and the loop tries again from there on the next frame.
    MoveTo(obstacle ? Vec3(obstacle->point, 0) : next);
    co_await NextFrame();
  }
  Arrive();
}

}  // namespace tg
