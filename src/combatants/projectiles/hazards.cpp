/*
 * Runs two ground hazards that strike around their own position. Each is armed with a shared
 * damage record and a layer mask, which its repeated Attack then reads. The burn strikes at each
 * Attack until its time is up, while the mine first looks for a target and goes off once.
 */
#include "combatants/projectiles/hazards.h"

#include "battle/combat/find_target.h"
#include "battle/combat/tracks.h"
#include "battle/effects/particle_tools.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr float kMineRange = 0.5f, kFuseSeconds = 20;

}  // namespace

void Burn::Fire(SharedDamager record, float time, float reach, LayerMask layers) {
  damager = std::move(record);
  range = reach;
  layerTarget = layers;
  Owner().RequireInChildren<ParticleTimer>()->SetTimeParticle(time);
  Owner().SetScale(range);
  OnObjectInited();
  // The patch outlasts its particle time by one second: with a time of 3 it is switched off at 4.
  Extensions::SetOff(*this, time + 1);
}

bool Burn::Attack() {
  // The record is shared, so another weapon may have put its name on it since the last round.
  damager->weapon = this;
  HitAroundAgain(Position(), range, layerTarget, *damager);
  return true;
}

void Mine::Describe(Fields& fields) {
  fields.Required("explosiveSource", explosiveSource);
  fields.Optional("stateAppear", stateAppear);
  fields.Optional("stateIdle", stateIdle);
}

void Mine::OnCreate() {
  OnClipComplete(*this, stateAppear, [this] { OnObjectInited(); });
}

// The fuse is a timed call, which ends with this life of the mine.
void Mine::Action(SharedDamager record, LayerMask layers) {
  damager = std::move(record);
  layerTarget = layers;
  Skeleton& anim = *Owner().RequireInChildren<Skeleton>();
  anim.PlayThenLoop(kIdleTrack, stateAppear, stateIdle);
  After(kFuseSeconds, [this] { Explosive(); });
}

bool Mine::Attack() {
  // While nobody is within 0.5 this reports false, and the mine stays armed.
  if (FindTarget::GetTargets(Position(), kMineRange, layerTarget).empty()) return false;
  Explosive();
  return true;
}

void Mine::Explosive() {
  damager->weapon = this;
  HitAround(Position(), kMineRange, layerTarget, *damager);
  PoolingManager::GetObjectPooled(*explosiveSource, Position());
  AudioManager::PlaySoundStatic("explosive_type1");
  // This comes last and also drops a fuse still running, which would otherwise set off a mine that
  // has already burst.
  Owner().SetActive(false);
}

}  // namespace tg
