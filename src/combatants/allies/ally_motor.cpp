/*
 * Hands walking orders to the navigation agent, which asks for the current speed through a
 * callback and reports the next point, where the ally is then turned and put.
 */
#include "combatants/allies/ally_motor.h"

#include "foundation/util/extensions.h"
#include "platform/navigation/nav_agent.h"

namespace tg {
namespace {

constexpr float kCloseEnough = 0.1f;

}  // namespace

void Ally_Motor::OnCreate() {
  Character_Motor::OnCreate();
  agent = Require<NavAgent>();
  agent->maxSpeed = [this] { return SpeedMovement(); };
  agent->onNext.Add(this, [this](Vec2 next) {
    const Vec3 point = Extensions::ToPos2D(next);
    HeadFor(point);
    Owner().SetPosition(point);
  });
}

bool Ally_Motor::Moving() const { return agent->HasPath() && Character_Motor::Moving(); }

void Ally_Motor::SetDestination(Vec3 point, std::function<void(bool)> callback) {
  // Within 0.1 of the point no path is asked for, and `callback` hears of the arrival before this
  // call returns.
  if (PlaneDistance(Position(), point) > kCloseEnough) {
    return agent->SetDestination(point, std::move(callback));
  }
  Stop();
  if (callback) callback(true);
}

void Ally_Motor::Stop() { agent->Stop(); }

}  // namespace tg
