/*
 * Draws a Bezier curve from the object's place through random pulls around the target, and has
 * `PathMovement` follow it.
 */
#include "battle/movement/ghost_movement.h"

#include "foundation/util/bezier.h"
#include "platform/scene/random.h"

namespace tg {

void GhostMovement::Describe(Fields& fields) {
  fields.Optional("rangeNoise", rangeNoise);
  fields.Optional("countNoise", countNoise);
}

void GhostMovement::SetTarget(Vec3 target, PointGetter offset, std::function<void()> onArrival) {
  std::vector<Vec3> controls{Position(), (Position() + target) / 2.f};
  for (int i = 0; i < countNoise; ++i) controls.push_back(target + Random().InBall(rangeNoise));
  // The curve ends on its last control point, so the noise bends the way but not the arrival.
  controls.push_back(target);
  movement->Offset = std::move(offset);
  movement->SetPath(Bezier::GetBezier(controls, 0.01f), 0, std::move(onArrival));
}

}  // namespace tg
