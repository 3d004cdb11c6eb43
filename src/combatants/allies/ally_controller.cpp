/*
 * Turns a move order into a new rally point, set before the fight is broken off and the walk
 * begins, so that anything reading it meanwhile gets the new place.
 */
#include "combatants/allies/ally_controller.h"

#include "combatants/allies/ally_attack.h"
#include "combatants/allies/ally_motor.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/util/extensions.h"

namespace tg {

void Ally_Controller::SetDestination(Vec3 point) {
  posFlag = point;
  if (Ally_Attack* attack = Get<Ally_Attack>()) attack->CancelAttack();
  Require<Ally_Motor>()->SetDestination(point);
  onSetDestination(point);
  PlaySound();
}

void Ally_Controller::PlaySound() const {
  AudioManager::PlaySoundStatic(Extensions::RandomValue(sounds));
}

}  // namespace tg
