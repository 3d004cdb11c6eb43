#include "battle/movement/enemy_motor.h"

#include "battle/combat/object_attack.h"
#include "battle/combat/object_data.h"

namespace tg {

void Enemy_Motor::OnCreate() {
  Character_Motor::OnCreate();
  movement = Require<PathMovement>();
  attack = Get<Object_Attack>();
  movement->SetStepListener(this);
  movement->moveSpeed = [this] { return SpeedMovement(); };
  // A step asks for the speed that is kept here, the health and the record for whether it still
  // holds, and the attack for whether it holds the walker.
  movement->ReadsWithStep(this);
  movement->ReadsWithStep(&wind);
  movement->ReadsWithStep(&data->data);
}

float Enemy_Motor::SpeedMovement() const {
  return attack && attack->InBattle() ? 0 : Character_Motor::SpeedMovement();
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
