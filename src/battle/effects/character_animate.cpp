#include "battle/effects/character_animate.h"

#include "battle/combat/tracks.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {

void CharacterAnimate::Describe(Fields& fields) {
  fields.Optional("stateIdle", stateIdle);
  fields.Optional("stateRun", stateRun);
}

void CharacterAnimate::OnCreate() { anim = Require<Skeleton>(); }

void CharacterAnimate::OnLateFrame() {
  // Nothing moves in a pause, but a walker should be caught in mid-stride.
  if (Clock::Step() == 0) return;
  const Vec3 step = Position() - oldPos;
  const bool moved = glm::dot(step, step) >= 1e-10f;
  if (moved) oldPos += step;
  anim->Loop(moved ? stateRun : stateIdle);
}

void CharacterAnimateRandom::OnCreate() {
  Require<CharacterAnimate>()->stateRun = Extensions::RandomValue(stateRuns);
}

}  // namespace tg
