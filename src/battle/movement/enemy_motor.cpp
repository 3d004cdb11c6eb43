#include "battle/movement/enemy_motor.h"

#include "battle/combat/object_data.h"
#include "platform/base/error.h"

namespace tg {

void Enemy_Motor::OnCreate() {
  Character_Motor::OnCreate();
  movement = Require<PathMovement>();
  attack = Get<Object_Attack>();
  if (attack) attack->SetHoldListener(this);
  movement->SetStepListener(this);
  movement->moveSpeed = [this] { return SpeedMovement(); };
  // A step reads what is kept here, and the health and the record for whether that still holds.
  movement->ReadsWithStep(this);
  movement->ReadsWithStep(&data);
  movement->ReadsWithStep(&held);
  movement->ReadsWithStep(&data->data);
}

float Enemy_Motor::SpeedMovement() const {
#if __has_feature(address_sanitizer)
  // A change that forgot to tell would show here, in every test of the sanitizers' build.
  if (attack && (held != attack->WorkOutHold() || (!held && attack->InBattle()))) {
    Fail("whether the attack of {} may hold it is out of date", Owner().Path());
  }
#endif
  return held && attack->InBattle() ? 0 : Character_Motor::SpeedMovement();
}

void Enemy_Motor::SetPath(const Lanes& lanes, int laneIndex, float startDistance) {
  path = &lanes;
  lane = std::min<int>(laneIndex, lanes.size() - 1);
  movement->SetPath(lanes[lane], startDistance);
}

void Enemy_Motor::OnStep(Vec3 next) {
  const Vec3 step = next - Position();
  if (glm::dot(step, step) < 1e-10f) return;
  horizontal = step.x != 0;
  HeadFor(next);
}

}  // namespace tg
