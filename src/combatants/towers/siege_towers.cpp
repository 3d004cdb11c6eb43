/*
 * Turns the attacks and skills of the turret and storm towers into area blows. A normal attack has
 * two halves: Attack notes where to strike, and Fire later takes projectiles from the pool and
 * hands them the tower's damage, radius and layer. A timed skill looks for targets in Action,
 * which returns false and starts nothing when there are none, and otherwise starts a routine that
 * spreads the blows over time.
 */
#include "combatants/towers/siege_towers.h"

#include "battle/effects/particle_tools.h"
#include "battle/placement/tower_placement.h"
#include "combatants/allies/turret_robot.h"
#include "combatants/projectiles/area_effects.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/tower_kinds.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

// The base radius of turret and storm blows and, unscaled, the radius of a meteorite, so a change
// here moves both.
constexpr float kSplash = 0.5f;
constexpr int kMeteorites = 5;
constexpr float kMeteoriteHeight = 5, kLongestMeteoriteGap = 0.5f;
constexpr int kBurstHits = 10;
// Ten hits at a share of 0.4 add up to 4 times the tower's damage for an enemy that stays in reach
// throughout.
constexpr float kBurstGap = 0.2f, kBurstDamageShare = 0.4f;
constexpr int kGreatStrikes = 5;
constexpr float kGreatStrikeRange = 1, kGreatStrikeGap = 0.5f;

}  // namespace

using Extensions::PlusPercent;

float SiegeTower_Data::Damage() const {
  return Tower_Data::Damage() *
         PlusPercent(AtRank(3, Record<TurretTowerDatabase>().percentDamageExtent));
}

float SiegeTower_Data::TimeAttack() const {
  const float cut = Record<TurretTowerDatabase>().percentReduceTimeAttack;
  // The two cuts multiply instead of adding up: a cut of 10 percent leaves 0.9 * 0.9 = 0.81 of the
  // time, not 0.8.
  return Tower_Data::TimeAttack() * PlusPercent(-AtRank(3, cut)) * PlusPercent(-AtRank(4, cut));
}

float SiegeTower_Attack::RangeExplosive() const {
  return kSplash * PlusPercent(data->AtRank(
                       2, data->Record<TurretTowerDatabase>().percentRangeExplosiveExtent));
}

void TowerTurret_Attack::Describe(Fields& fields) {
  SiegeTower_Attack::Describe(fields);
  fields.Required("robotSource", robotSource);
}

void TowerTurret_Attack::OnLevelChanged(int level, int branch, int levelBranch) {
  // Returns before the base call, so no branch element is switched on for a tower that is giving
  // up its place to the robot.
  if (level == Tower_Data::kBranched && branch == 1) return TransformToAlly();
  SiegeTower_Attack::OnLevelChanged(level, branch, levelBranch);
}

void TowerTurret_Attack::TransformToAlly() {
  const Vec3 place = Position();
  data->towerPlacement->Clean();
  PoolingManager::Take<TurretRobot>(*robotSource, place).Init();
}

void TowerTurretElement_Attack::Describe(Fields& fields) {
  AnimatedElement::Describe(fields);
  fields.Required("cannonBallSource", cannonBallSource);
  fields.Required("posAttack", posAttack);
}

void TowerTurretElement_Attack::Attack() {
  AnimatedElement::Attack();
  // Kept for Fire, which aims at the target's present position and falls back on this one once
  // mainTarget is null.
  aim = mainTarget->Position();
}

void TowerTurretElement_Attack::Fire() {
  TowerTurret_Attack& turret = *attack->Require<TowerTurret_Attack>();
  PoolingManager::Take<CannonBall>(*cannonBallSource, posAttack->Position())
      .Fire(mainTarget ? mainTarget->Position() : aim, turret.MakeDamager(),
            turret.RangeExplosive(), turret.ExplosiveSpread(), turret.layerTarget);
}

bool TowerTurretElement_Meteorite::Action() {
  const std::vector<Object*> targets = attack->GetTargets();
  if (!targets.empty()) StartRoutine(IEFire(PlaceOf(*targets[0])));
  return !targets.empty();
}

Routine TowerTurretElement_Meteorite::IEFire(PointGetter target) {
  const SharedDamager damager = attack->MakeDamager();
  for (int i = 0; i < kMeteorites; ++i) {
    // The place is asked for again at each rock, so the shower follows a target that walks on,
    // while the one damager fixes the damage at the start.
    PoolingManager::Take<Meteorite>(*meteoriteSource, target() + Vec3(0, kMeteoriteHeight, 0))
        .Fire(target(), damager, kSplash, attack->layerTarget);
    co_await Seconds(Random().Float(0, kLongestMeteoriteGap));
  }
}

int TowerStorm_Attack::MaxAttack() const { return data->AtRank(1, true) ? Random().Int(2, 4) : 1; }

void TowerStormElement_Attack::Describe(Fields& fields) {
  AnimatedElement::Describe(fields);
  fields.Required("lightningSource", lightningSource);
  fields.Required("hintSource", hintSource);
}

void TowerStormElement_Attack::Attack() {
  const TowerStorm_Attack& storm = *attack->Require<TowerStorm_Attack>();
  pointAttacks.clear();
  for (const Object* target : storm.GetTargetsLedBy(storm.TargetCurrent(), storm.MaxAttack())) {
    // Points are stored instead of targets, so Fire needs none of them to be alive, and the random
    // number of targets is drawn just once per attack.
    pointAttacks.push_back(target->Position());
    PoolingManager::GetObjectPooled(*hintSource, target->Position(), storm.RangeExplosive());
  }
  // Comes last, so that the points are complete before anything the base call sets off can reach
  // Fire.
  AnimatedElement::Attack();
}

void TowerStormElement_Attack::Fire() {
  TowerStorm_Attack& storm = *attack->Require<TowerStorm_Attack>();
  const SharedDamager damager = storm.MakeDamager();
  for (const Vec3 point : pointAttacks) {
    PoolingManager::Take<StraightLightning>(*lightningSource, point)
        .Fire(point, damager, storm.RangeExplosive(), storm.layerTarget);
  }
}

void TowerStorm_LightningAround::Describe(Fields& fields) {
  fields.Required("particleTimer", particleTimer);
  fields.Required("rangeObj", rangeObj);
}

void TowerStorm_LightningAround::Init() {
  // Tower_Attack::OnLevelChanged calls Init on the current element's skill after a change of level
  // and after a buff, which keeps the ring in step with the range.
  rangeObj->SetScale(Reach());
  TowerElement_SkillAction::Init();
}

bool TowerStorm_LightningAround::Action() {
  if (FindTarget::GetTargets(Position(), Reach(), attack->layerTarget).empty()) return false;
  StartRoutine(IEBurst());
  return true;
}

Routine TowerStorm_LightningAround::IEBurst() {
  particleTimer->SetTimeParticle(kBurstHits * kBurstGap);
  AudioManager::PlaySoundStatic("electric");
  const SharedDamager damager = attack->MakeDamager();
  // MakeDamager gives a new record, so this scaling stays within the burst and leaves the tower's
  // normal attacks alone.
  damager->damage *= kBurstDamageShare;
  for (int i = 0; i < kBurstHits; ++i) {
    HitAroundAgain(Position(), Reach(), attack->layerTarget, *damager);
    co_await Seconds(kBurstGap);
  }
}

bool TowerStorm_LightningEmpowered::Action() {
  std::vector<PointGetter> targets;
  for (Object* target : FindTarget::GetTargets(Position(), data->Range(), attack->layerTarget)) {
    targets.push_back(PlaceOf(*target));
  }
  if (targets.empty()) return false;
  StartRoutine(IEStrikes(std::move(targets)));
  return true;
}

// The list is taken by value because the routine outlives the call to Action that built it.
Routine TowerStorm_LightningEmpowered::IEStrikes(std::vector<PointGetter> targets) {
  for (int i = 0; i < kGreatStrikes; ++i) {
    // Each strike draws from the full list again, so one target may be struck several times, and
    // enemies that arrive after the start are not among the choices.
    const Vec3 point = Extensions::RandomValue(targets)();
    PoolingManager::Take<StraightLightning>(*lightningSource, point)
        .Fire(point, attack->MakeDamager(), kGreatStrikeRange, attack->layerTarget);
    co_await Seconds(kGreatStrikeGap);
  }
}

}  // namespace tg
