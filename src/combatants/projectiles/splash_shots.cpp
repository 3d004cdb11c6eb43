/*
 * Launches shots that burst where they land and hit everything in range on the given layers. Fire
 * readies the look, then gives a movement component the goal and a callback that deals the damage,
 * leaves the effect and retires the shot. The callbacks copy range and layers and take over the
 * record, because Fire has long returned when they run. Arrows aimed at a place share one Fire and
 * differ in the flight that their FlyTo chooses.
 */
#include "combatants/projectiles/splash_shots.h"

#include "battle/combat/find_target.h"
#include "battle/movement/chase_movement.h"
#include "battle/movement/parabol_movement.h"
#include "battle/movement/target_movement.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {

void Rocket::Describe(Fields& fields) {
  ExplosiveShot::Describe(fields);
  fields.Required("rocket", rocket);
}

void Rocket::OnCreate() { FaceForward(kUp); }

void Rocket::Fire(Object& target, SharedDamager damager, LayerMask layerTarget,
                  float rangeExplosive) {
  rocket->SetActive(true);
  // It bursts at the height of its target's chest, but ranges are measured between feet.
  const Vec3 height = Extensions::Center(target) - target.Position();
  // The callback keeps no hold on the target, so the rocket bursts at the last known centre even
  // if the target has left the field.
  Require<ChaseMovement>()->SetTarget(
      CentreOf(target), Vec3(kUp, 0), [=, this, damager = std::move(damager)] {
        // Splash would measure from the rocket itself, so the weapon is named by hand and the
        // centre lowered: a burst at y 2.5 with a chest height of 0.5 is measured from y 2.
        damager->weapon = this;
        HitAround(Position() - height, rangeExplosive, layerTarget, *damager);
        // Leave passes no rotation, so the pool is called directly to give the explosion the
        // rocket's angle.
        PoolingManager::GetObjectPooled(*explosiveSource, Position(),
                                        PoolingManager::Rotation{Owner().Angle()});
        rocket->SetActive(false);
        Extensions::SetOff(*this, 2);
      });
}

void CannonBall::Describe(Fields& fields) {
  ExplosiveShot::Describe(fields);
  fields.Required("explosiveSpreadSource", explosiveSpreadSource);
  fields.Required("cannon", cannon);
}

void CannonBall::Fire(Vec3 point, SharedDamager damager, float rangeExplosive, bool spead,
                      LayerMask layerTarget) {
  cannon->SetActive(true);
  // A point straight above or below is moved 0.1 aside, so that start and end of the arc differ in
  // x.
  if (point.x == Position().x) point.x += 0.1f;
  Require<ParabolMovement>()->SetDestination(point, [=, this, damager = std::move(damager)] {
    Splash(*damager, rangeExplosive, layerTarget);
    Leave(*explosiveSource, rangeExplosive);
    cannon->SetActive(false);
    // The second burst follows in the same call with the same record, place and range; it adds
    // another round of hits and its own effect.
    if (spead) Spread(*damager, rangeExplosive, layerTarget);
    Extensions::SetOff(*this, 1);
  });
}

void CannonBall::Spread(Damager& damager, float rangeExplosive, LayerMask layerTarget) {
  Splash(damager, rangeExplosive, layerTarget);
  Leave(*explosiveSpreadSource, rangeExplosive);
}

void BulletParabol::Fire(Vec3 point, SharedDamager damager, float rangeExplosive,
                         LayerMask layerTarget, Landing landed) {
  Require<ParabolMovement>()->SetDestination(
      point, [=, this, damager = std::move(damager), landed = std::move(landed)] {
        Splash(*damager, rangeExplosive, layerTarget);
        Leave(*explosiveSource, rangeExplosive);
        // The listener may be empty here. It is told before the shot is switched off, while the
        // landing position still holds.
        if (landed) landed(Position());
        Owner().SetActive(false);
      });
}

// Here `landed` must hold a function, since it is called without a test; an empty one would throw.
void ObjectParabol::Fire(Vec3 point, float rangeExplosive, Landing landed) {
  if (point.x == Position().x) point.x += 0.01f;
  Require<ParabolMovement>()->SetDestination(point, [=, this, landed = std::move(landed)] {
    Leave(*explosiveSource, rangeExplosive);
    landed(Position());
    Owner().SetActive(false);
  });
}

void Meteorite::Fire(Vec3 point, SharedDamager damager, float rangeExplosive,
                     LayerMask layerTarget) {
  Owner().SetScale(rangeExplosive);
  // The movement asks for its goal through a function, so a fixed point is wrapped in one that
  // keeps returning it.
  Require<TargetMovement>()->SetTarget([point] { return point; },
                                       [=, this, damager = std::move(damager)] {
                                         Splash(*damager, rangeExplosive, layerTarget);
                                         Leave(*explosiveSource, rangeExplosive);
                                         Owner().SetActive(false);
                                       });
}

void AreaArrow::Fire(Vec3 point, SharedDamager damager, float rangeExplosive,
                     LayerMask layerTarget) {
  // An earlier landing left this arrow in its stuck look.
  looks.SetStuck(false);
  // This one turn is enough for a straight flight; the arcing arrow also keeps turning through the
  // handler set in its OnCreate.
  Extensions::LookAt(Owner(), kRight, point);
  FlyTo(point, [=, this, damager = std::move(damager)] {
    Splash(*damager, rangeExplosive, layerTarget);
    looks.SetStuck(true);
    // The arrow stays stuck in the ground for two seconds before it goes.
    Extensions::SetOff(*this, 2);
  });
}

void ArrowArea::OnCreate() { FaceForward(kRight); }

void ArrowArea::FlyTo(Vec3 point, std::function<void()> onArrival) {
  Require<ParabolMovement>()->SetDestination(point, std::move(onArrival));
}

void ArrowStraightArea::FlyTo(Vec3 point, std::function<void()> onArrival) {
  Require<TargetMovement>()->SetTarget([point] { return point; }, std::move(onArrival));
}

}  // namespace tg
