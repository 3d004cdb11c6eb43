/*
 * Deals hit records for weapons, naming the weapon on the record just before each hit, and
 * supplies the place functions that projectile movements follow.
 */
#include "combatants/projectiles/projectile.h"

#include "battle/combat/find_target.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {

void Weapon::Strike(Object* target, Damager& damager) {
  damager.weapon = this;
  Hit(target, damager);
}

void Weapon::Splash(Damager& damager, float range, LayerMask layers) {
  damager.weapon = this;
  HitAround(Position(), range, layers, damager);
}

void Weapon::SplashAgain(Damager& damager, float range, LayerMask layers) {
  damager.weapon = this;
  HitAroundAgain(Position(), range, layers, damager);
}

void Weapon::Leave(const Template& effect, float scale) {
  PoolingManager::GetObjectPooled(effect, Position(), scale);
}

void Projectile::FaceForward(Vec2 drawn) {
  Require<Movement>()->onNext.Add(this, [this, drawn](Vec3 next) {
    // A step that changes nothing in x and y has no direction, so the old angle is kept.
    if (Vec2(next) != Vec2(Position())) Extensions::LookAt(Owner(), drawn, next);
  });
}

PointGetter Projectile::CentreOf(Object& target) {
  return PlaceOf(target, Extensions::Center(target) - target.Position());
}

// The offset is fixed now, so the result starts at zero: a target at x 3 that later stands at 5
// gives 2.
PointGetter Projectile::DriftOf(Object& target) { return PlaceOf(target, -target.Position()); }

}  // namespace tg
