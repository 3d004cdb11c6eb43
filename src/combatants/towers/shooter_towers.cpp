/*
 * Drives towers whose figures shoot together at one target. The tower's attack builds a damage
 * record with its branch and rank effects, and the element hands that one record to each active
 * figure. A figure stores it with the target and starts its animation, whose event later looses
 * the arrow. After the volley the tower may also call something from the sky, which gets a record
 * of its own. The archer and lance towers supply the effects behind the shared hooks.
 */
#include "combatants/towers/shooter_towers.h"

#include "battle/combat/status_effects.h"
#include "battle/combat/tracks.h"
#include "combatants/projectiles/area_effects.h"
#include "combatants/projectiles/single_shots.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/data/tower_kinds.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

// The float divisor matters, since 1 / 50 in whole numbers would be 0.
constexpr float kBleedShare = 1 / 50.f, kBleedSeconds = 5;
constexpr float kHoldChance = 20, kHoldSeconds = 10;
constexpr float kSkyRange = 1, kGreatLanceHeight = 10;
constexpr int kRainArrows = 10;

}  // namespace

void Archer::Describe(Fields& fields) {
  fields.Required("bodyRotate", bodyRotate);
  fields.Required("weaponSource", weaponSource);
  fields.Required("posAttack", posAttack);
  fields.Optional("stateAttack", stateAttack);
}

void Archer::OnCreate() {
  anim = Owner().RequireInChildren<Skeleton>();
  // The clip's event looses the arrow, so the shot leaves at the right moment of the swing and not
  // when Attack is called.
  OnClipEvent(*this, stateAttack, [this] { Shoot(); });
}

// Target and record are kept until the clip event. Another Attack before then replaces both, and
// the arrow goes to the new target.
void Archer::Attack(Object& aim, SharedDamager record, float timeAttack) {
  target = &aim;
  damager = std::move(record);
  anim->PlayWithin(kAttackTrack, stateAttack, timeAttack);
  Extensions::FlipTo(*bodyRotate, 1, aim.Position());
}

void Archer::Shoot() {
  // The target's life may have ended between the start of the swing and this event; then no arrow
  // is loosed.
  if (!target) return;
  // The target may have crossed to the other side during the swing, so the figure turns once more.
  Extensions::FlipTo(*bodyRotate, 1, target->Position());
  PoolingManager::Take<Arrow>(*weaponSource, posAttack->Position()).Fire(*target, damager);
}

float ShooterTower_Data::TimeAttack() const {
  const float quicker = AtRank(2, Record<VolleyTowerDatabase>().percentSpeedAttackExtent);
  // The bonus is one of speed, so it divides the time between attacks instead of being taken off
  // it.
  return Tower_Data::TimeAttack() / Extensions::PlusPercent(quicker);
}

int ShooterTower_Data::Figures() const {
  return 1 + AtRank(1, Record<VolleyTowerDatabase>().CountExtent());
}

// Chances are rolled here, once for each record. The figures of a volley share one, so a hold or a
// critical hit applies to all their arrows or to none.
SharedDamager ShooterTower_Attack::MakeDamager() {
  SharedDamager damager = TowerTarget_Attack::MakeDamager();
  if (data->Branch == 1) {
    // Bleeding gets its own record, so it carries neither the critical action nor the handlers
    // added here. A damage of 100 gives a bleed record of 2.
    const SharedDamager bleed = Damager::Make(damager->damage * kBleedShare, this);
    damager->onTakeDamage.Add(this, [this, bleed](Object& victim) {
      Affect(victim, &IBleeding::Bleed, BleedEffect(), bleed, kBleedSeconds);
    });
  } else if (data->Branch == 2 && Extensions::Chance(kHoldChance)) {
    damager->onTakeDamage.Add(this, [this](Object& victim) { HoldFast(victim, kHoldSeconds); });
  }
  if (Extensions::Chance(data->AtRank(3, data->Record<VolleyTowerDatabase>().percentCrit))) {
    damager->actions.push_back(DamageAction::crit);
  }
  return damager;
}

void ShooterTower_Attack::ElementAttack() {
  TowerTarget_Attack::ElementAttack();
  if (Extensions::Chance(
          data->AtRank(4, data->Record<VolleyTowerDatabase>().percentSummonArrowRain))) {
    // This needs a current target, whose position is read after the volley has been started.
    CallFromSky(TargetCurrent()->Position());
  }
}

void ShooterElement_Attack::OnStart() {
  const int figures = Owner().RequireInParents<ShooterTower_Data>()->Figures();
  for (Archer* archer : Owner().AllInChildren<Archer>()) {
    // The list's size counts the figures taken so far. With 2 figures allowed and 4 present, the
    // first two see 0 and 1 and stay on; the others see 2 and are switched off.
    archer->Owner().SetActive(std::ssize(archers) < figures);
    if (archer->Owner().IsActive()) archers.emplace_back(archer);
  }
}

void ShooterElement_Attack::Attack() {
  TowerTarget_Attack& attack = *Owner().RequireInParents<TowerTarget_Attack>();
  // The record is made once, outside the loop; making it for each archer would roll the chances
  // separately.
  const SharedDamager damager = attack.MakeDamager();
  for (Archer* archer : archers)
    archer->Attack(*attack.TargetCurrent(), damager, attack.TimeAttack());
}

void TowerArcher_Attack::Describe(Fields& fields) {
  ShooterTower_Attack::Describe(fields);
  fields.Required("arrowRainSource", arrowRainSource);
}

void TowerArcher_Attack::HoldFast(Object& victim, float time) const {
  Affect(victim, &IStun::Stun, "MagicRope", time);
}

void TowerArcher_Attack::CallFromSky(Vec3 point) {
  // MakeDamager is called afresh, so the rain rolls its own hold and critical chances apart from
  // the volley's.
  PoolingManager::Take<ArrowRain>(*arrowRainSource, point)
      .Fire(point, MakeDamager(), kSkyRange, kRainArrows, layerTarget);
}

void TowerLance_Attack::Describe(Fields& fields) {
  ShooterTower_Attack::Describe(fields);
  fields.Required("superLanceSource", superLanceSource);
}

void TowerLance_Attack::HoldFast(Object& victim, float time) const {
  Affect(victim, &IFreeze::Freeze, time);
}

void TowerLance_Attack::CallFromSky(Vec3 point) {
  // The lance starts 10 above the point and falls straight down on it: for (3, 1) it starts at (3,
  // 11).
  PoolingManager::Take<ArrowStraightArea>(*superLanceSource, point + Vec3(0, kGreatLanceHeight, 0))
      .Fire(point, MakeDamager(), kSkyRange, layerTarget);
}

}  // namespace tg
