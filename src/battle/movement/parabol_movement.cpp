#include "battle/movement/parabol_movement.h"

#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kHeadStart = 0.02f;
constexpr float kShortestFlight = 0.02f;

}  // namespace

void ParabolMovement::Describe(Fields& fields) {
  fields.Optional("angle", angle);
  fields.Optional("gravityScale", gravityScale);
  fields.Optional("timeScale", timeScale);
  fields.Optional("fixTime", fixTime);
  fields.Check(angle > 0 && angle < 90 && gravityScale > 0, "this arc would never land");
}

void ParabolMovement::SetDestination(Vec3 target, std::function<void()> onArrival) {
  callback = std::move(onArrival);
  posTarget = target;
  pos0 = Extensions::ToPos2D(Position());
  Owner().SetPosition(pos0);

  // How far above the target the shot would be on reaching it, were there no gravity.
  const Vec2 way = target - pos0;
  const float height = glm::length(way) * std::tan(glm::radians(angle)) +
                       MapPlaneAngle::cosine * std::abs(way.y) - way.y;
  tEnd = std::max(std::sqrt(2 * std::max(height, 0.f) / Gravity()), kShortestFlight);
  t = std::min(kHeadStart * timeScale, tEnd);
  isMove = true;
  Fly();
}

void ParabolMovement::OnLateFrame() {
  if (!isMove) return;
  if (t < tEnd) return Fly();
  isMove = false;
  velocity = Vec2(0);
  Arrive();
}

// A straight line plus the bulge that gravity gives it, which ends on the target wherever that is.
void ParabolMovement::Fly() {
  t = std::min(tEnd, t + Clock::Step() * timeScale * (fixTime == -1 ? 1 : tEnd / fixTime));
  Vec3 point = glm::mix(pos0, posTarget, t / tEnd) + (Offset ? Offset() : Vec3(0));
  point.y += Gravity() * t * (tEnd - t) / 2;
  if (point == Position()) return;
  velocity = point - Position();
  MoveTo(point);
}

}  // namespace tg
