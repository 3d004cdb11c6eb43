/*
 * Runs a boss whose fists pound from clip events and whose skills freeze, crack and bombard. The
 * smash has a memory: CanAction fills `targets` from the standing cracks and some new placements,
 * OnEventSkill strikes them, and `cracks` carries each stage over to the next smash. The throw
 * works through its damager, whose damage signal sets off the burst around the unit that was
 * struck.
 */
#include "combatants/bosses/boss2.h"

#include "battle/camera/camera_vibrate.h"
#include "battle/combat/status_effects.h"
#include "battle/combat/tracks.h"
#include "battle/placement/tower_placement.h"
#include "combatants/projectiles/single_shots.h"
#include "combatants/towers/tower_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/render/particle_system.h"

namespace tg {
namespace {

constexpr float kShakeSeconds = 1;
constexpr int kMostCracks = 3;
constexpr float kThrowDamageFactor = 5, kBurstRange = 1;

// The search is centred on the origin, so the result doesn't depend on where the boss stands.
std::vector<Object*> OnTheMap(LayerMask layers) {
  return FindTarget::GetTargets(Vec3(0), FindTarget::kSearchRadius, layers);
}

}  // namespace

void Boss2_Attack::Describe(Fields& fields) {
  Boss_AreaAttack::Describe(fields);
  fields.Required("stateAttackLeft", stateAttackLeft);
  fields.Required("stateAttackRight", stateAttackRight);
  fields.Required("posAttackLeft", posAttackLeft);
  fields.Required("posAttackRight", posAttackRight);
}

void Boss2_Attack::OnCreate() {
  const auto poundAt = [this](Handle<Object> fist) {
    // The handle is captured, not a position, so the blow lands where the fist is at the moment of
    // the event.
    return [this, fist] {
      Pound(fist->Position());
      CameraVibrate::Vibrate(kShakeSeconds);
    };
  };
  OnClipEvent(*this, stateAttackLeft, poundAt(posAttackLeft));
  OnClipEvent(*this, stateAttackRight, poundAt(posAttackRight));
}

bool Boss2_Attack::Attack() {
  // WindUp starts the clip itself. The short circuit keeps the right fist from starting a second
  // one after the left has found a target.
  return WindUp(posAttackLeft->Position(), stateAttackLeft) ||
         WindUp(posAttackRight->Position(), stateAttackRight);
}

void Boss2_BlowWind::Describe(Fields& fields) {
  BossAction::Describe(fields);
  fields.Required("windParticle", windParticle);
  fields.Required("col", col);
  fields.Required("layerTarget", layerTarget);
}

void Boss2_BlowWind::OnEventSkill() {
  windParticle->Play();
  AudioManager::PlaySoundStatic("wind");
  const float seconds = data->StatsAs<Boss2Data>().timeFreeze;
  // Both effects are sent to each victim, whether unit or tower, for the same time.
  for (const Object* victim : FindTargetCollider::GetTargets(*col, layerTarget)) {
    Affect(*victim, &IFreeze::Freeze, seconds);
    Affect(*victim, &IDeactivate::Deactive, "Freeze", seconds);
  }
}

void BrokenLand::Describe(Fields& fields) {
  fields.Required("stateObjs", stateObjs);
  fields.Required("particle", particle);
}

// Stages count from 1 and the objects from 0: a value of 2 shows only `stateObjs[1]`, and 0 would
// hide them all.
void BrokenLand::SetState(int value) {
  state = value;
  for (int i = 0; i < kStages; ++i) stateObjs[i]->SetActive(state == i + 1);
  particle->Play();
}

void Boss2_Smash::Describe(Fields& fields) {
  BossAction::Describe(fields);
  fields.Required("brokenLand", brokenLand);
  fields.Required("explosiveSource", explosiveSource);
  fields.Required("layerTarget", layerTarget);
}

// Besides answering, this picks the placements that OnEventSkill will strike, so it must run
// before each smash.
bool Boss2_Smash::CanAction() {
  std::vector<TowerPlacement*> candidates;
  for (const Object* tower : OnTheMap(layerTarget))
    candidates.push_back(tower->Require<Tower_Data>()->towerPlacement);

  targets.clear();
  // Earlier cracks go in first, however many there are. Taking them out of the candidates keeps a
  // placement from being struck twice in one smash.
  for (const Crack& crack : cracks) {
    targets.push_back(crack.placement);
    std::erase(candidates, crack.placement);
  }
  // A roll from 1 to 3 that counts the old cracks too. With two cracks, a roll of 3 adds one new
  // placement, while 1 or 2 adds none.
  const int wanted = Random().Int(1, kMostCracks + 1);
  while (std::ssize(targets) < wanted && !candidates.empty()) {
    targets.emplace_back(Extensions::RandomValue(candidates));
    std::erase(candidates, targets.back());
  }
  // False only when there is neither a crack nor a tower to start one under.
  return !targets.empty();
}

void Boss2_Smash::OnEventSkill() {
  for (TowerPlacement* placement : targets) Attack(*placement);
  AudioManager::PlaySoundStatic("explosive_type2");
  CameraVibrate::Vibrate(kShakeSeconds);
}

// Moves one placement a step further: no crack, then stages 1, 2 and 3, then destruction, which
// also forgets the crack so that the placement can start afresh.
void Boss2_Smash::Attack(TowerPlacement& placement) {
  const auto crack =
      std::ranges::find(cracks, &placement, [](const Crack& c) { return c.placement.Get(); });
  if (crack == cracks.end()) {
    BrokenLand& land = PoolingManager::Take<BrokenLand>(*brokenLand, placement.Center());
    land.SetState(1);
    cracks.push_back({&placement, &land});
  } else if (crack->land->State() < BrokenLand::kStages) {
    crack->land->SetState(crack->land->State() + 1);
  } else {
    // The land is switched off first, because erasing the entry makes `crack` invalid.
    crack->land->Owner().SetActive(false);
    cracks.erase(crack);
    placement.Clean();
    PoolingManager::GetObjectPooled(*explosiveSource, placement.Center());
  }
}

void Boss2_Throw::Describe(Fields& fields) {
  BossShot::Describe(fields);
  fields.Required("bulletSource", bulletSource);
}

// Replaces the search within the boss's reach with one over the whole map.
std::vector<Object*> Boss2_Throw::Candidates() const { return OnTheMap(layerTarget); }

void Boss2_Throw::OnEventSkill() {
  if (!target) return;
  const SharedDamager damager = MakeDamager(kThrowDamageFactor);
  // The burst is attached before firing, so that it is in place whenever the projectile strikes.
  damager->onTakeDamage.Add(this, &Boss2_Throw::Burst);
  PoolingManager::Take<Soul>(*bulletSource, posAttack->Position()).Fire(*target, damager);
}

void Boss2_Throw::Burst(Object& struck) {
  // A fresh damager, without the burst attached. Reusing the thrown one would set off another
  // burst for each unit hurt here.
  const SharedDamager damager = MakeDamager(kThrowDamageFactor);
  for (Object* victim : FindTarget::GetTargets(struck.Position(), kBurstRange, layerTarget)) {
    // The struck unit has already had the direct hit.
    if (victim != &struck) Hit(victim, *damager);
  }
  AudioManager::PlaySoundStatic("explosive_type2");
}

}  // namespace tg
