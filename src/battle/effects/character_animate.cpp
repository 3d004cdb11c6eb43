#include "battle/effects/character_animate.h"

#include "battle/combat/tracks.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/random.h"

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

// A gait is only the picture, so it draws nothing from the battle's own chances.
void CharacterAnimateRandom::OnCreate() {
  if (stateRuns.empty()) return;
  Require<CharacterAnimate>()->stateRun = stateRuns[CosmeticRandom().Int(0, std::ssize(stateRuns))];
}

}  // namespace tg
