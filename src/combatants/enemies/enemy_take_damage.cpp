/*
 * Turns hits away by the kind of weapon that brings them, before the inherited handler sees them.
 * A refused hit returns early, so nothing of the base handling runs for it.
 */
#include "combatants/enemies/enemy_take_damage.h"

#include "combatants/projectiles/area_effects.h"
#include "combatants/projectiles/single_shots.h"
#include "combatants/projectiles/splash_shots.h"
#include "foundation/audio/audio_manager.h"
#include "platform/render/particle_system.h"

namespace tg {
namespace {

template <class Weapon>
bool ComesBy(const Damager& damager) {
  // A damager may have no weapon; it then matches no kind, and the hit goes on to the base
  // handler.
  return damager.weapon && damager.weapon->As<Weapon>();
}

void Deflect(ParticleSystem& shot) {
  shot.Play();
  AudioManager::PlaySoundStatic("armour_hit");
}

}  // namespace

void EnemyFly_TakeDamage::DamageHandle(Damager& damager) {
  if (ComesBy<CannonBall>(damager) || ComesBy<StraightLightning>(damager)) return;
  Character_TakeDamage::DamageHandle(damager);
}

void Enemy18_TakeDamage::Describe(Fields& fields) {
  fields.Required("arrowDrop", arrowDrop);
  fields.Required("cannonDrop", cannonDrop);
}

// Both refusals play their own particles and the same sound.
void Enemy18_TakeDamage::DamageHandle(Damager& damager) {
  if (ComesBy<Arrow>(damager)) return Deflect(*arrowDrop);
  if (ComesBy<CannonBall>(damager)) return Deflect(*cannonDrop);
  Object_TakeDamage::DamageHandle(damager);
}

}  // namespace tg
