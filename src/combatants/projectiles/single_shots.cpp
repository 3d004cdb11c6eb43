/*
 * Launches shots at a single target and settles what happens when they arrive. Each Fire gives a
 * movement component a goal and a callback, and the hit, the effect and the switching off wait for
 * that callback. The callback owns a share of the record and a handle to the target's present
 * life, so the record lasts through the flight. Shots that change their look on arrival restore it
 * at the next Fire, because the same object is used again.
 */
#include "combatants/projectiles/single_shots.h"

#include "battle/combat/object_data.h"
#include "battle/movement/ghost_movement.h"
#include "battle/movement/parabol_movement.h"
#include "battle/movement/target_movement.h"
#include "foundation/util/bezier.h"
#include "foundation/util/extensions.h"

namespace tg {
namespace {

constexpr float kHitEffectScale = 2;

}  // namespace

void Arrow::Describe(Fields& fields) {
  looks.Describe(fields);
  fields.Optional("hitSource", hitSource);
}

void Arrow::OnCreate() { FaceForward(kRight); }

void Arrow::Fire(Object& target, SharedDamager damager) {
  looks.SetStuck(false);
  // A target straight above or below has the same x as the arrow, so the end is moved 0.1 aside to
  // give the arc some width.
  const Vec3 aside(target.Position().x == Position().x ? 0.1f : 0, 0, -0.1f);
  ParabolMovement& movement = *Require<ParabolMovement>();
  // The destination is set once, and the drift carries it along: a target that walks from x 4 to 5
  // shifts the end by 1.
  movement.Offset = DriftOf(target);
  movement.SetDestination(Extensions::Center(target) + aside,
                          [this, victim = LifeHandle(&target), damager = std::move(damager)] {
                            // The handle must be tested first, since it is empty once that life
                            // has ended. A hit returns early and so skips the stuck look below.
                            if (victim && victim->Require<Object_Data>()->IsLife()) {
                              Strike(victim, *damager);
                              if (hitSource) Leave(*hitSource, 1);
                              return Owner().SetActive(false);
                            }
                            looks.SetStuck(true);
                            Owner().SetPosition(Extensions::ToPos2D(Position()));
                            Extensions::SetOff(*this, 2);
                          });
}

void MagicBall::Fire(Object& target, SharedDamager damager) {
  Require<TargetMovement>()->SetTarget(
      CentreOf(target), [this, victim = LifeHandle(&target), damager = std::move(damager)] {
        Strike(victim, *damager);
        Extensions::SetOff(*this, 0.2f);
      });
}

void Soul::Describe(Fields& fields) {
  fields.Required("objectBullet", objectBullet);
  fields.Required("hitSource", hitSource);
}

void Soul::OnCreate() { FaceForward(kUp); }

void Soul::Fire(Object& target, SharedDamager damager) {
  objectBullet->SetActive(true);
  const Vec3 from = Position(), to = Extensions::Center(target);
  // The bend lies halfway along at the greater height: from (0, 1) to (4, 3) it is (2, 3), so the
  // soul climbs first and arrives level.
  const Vec3 bend((from.x + to.x) / 2, std::max(from.y, to.y), (from.z + to.z) / 2);
  PathMovement& movement = *Require<PathMovement>();
  movement.Offset = DriftOf(target);
  movement.SetPath(Bezier::GetBezier(std::array{from, bend, to}, 0.01f), 0,
                   [this, victim = LifeHandle(&target), damager = std::move(damager)] {
                     Strike(victim, *damager);
                     // Just the picture goes now; the object itself stays on for another second.
                     objectBullet->SetActive(false);
                     Leave(*hitSource, kHitEffectScale);
                     Extensions::SetOff(*this, 1);
                   });
}

void Ghost::Describe(Fields& fields) {
  fields.Required("objectBullet", objectBullet);
  fields.Required("hitSource", hitSource);
}

void Ghost::Fire(Object& target, SharedDamager damager) {
  objectBullet->SetActive(true);
  // The goal is the centre at launch, with the target's later drift handed over separately, where
  // the magic ball follows one moving point.
  Require<GhostMovement>()->SetTarget(
      Extensions::Center(target), DriftOf(target),
      [this, victim = LifeHandle(&target), damager = std::move(damager)] {
        Strike(victim, *damager);
        objectBullet->SetActive(false);
        Leave(*hitSource, kHitEffectScale);
        Extensions::SetOff(*this, 1);
      });
}

}  // namespace tg
