/*
 * Plays the unfolding clip and initialises the object when that clip completes. From then on the
 * attack inherited from Ally_Attack chooses a target, and its animation events launch rockets.
 */
#include "combatants/allies/turret_robot.h"

#include "battle/combat/tracks.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/pool/pooling_manager.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr float kRocketSplash = 0.5f;

}  // namespace

// The handler is hooked up at creation, so that it is in place before Init plays the clip.
void TurretRobot::OnCreate() {
  OnClipComplete(*this, stateAppear, [this] { Require<ObjectManager>()->Init(); });
}

void TurretRobot::Init() {
  Owner().RequireInChildren<Skeleton>()->PlayOnce(kAttackTrack, stateAppear);
}

void TurretRobot_Data::Describe(Fields& fields) {
  Object_Data::Describe(fields);
  fields.Required("towerData", towerData);
}

void TurretRobot_Attack::Describe(Fields& fields) {
  Ally_Attack::Describe(fields);
  fields.Required("rocketSource", rocketSource);
  fields.Required("posAttack", posAttack);
}

// `target` needs no test here, because AnimationState_Event makes this call only while there is
// one.
void TurretRobot_Attack::OnEventAttack() {
  PoolingManager::Take<Rocket>(*rocketSource, posAttack->Position())
      .Fire(*target, MakeDamager(), LayerTarget(), kRocketSplash);
}

}  // namespace tg
