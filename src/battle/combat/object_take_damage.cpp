/*
 * Takes a hit in steps: TakeDamage turns away hits on an inactive or dead unit, DamageHandle
 * adjusts the damage and subtracts it, and the damager then hears whether the unit survived.
 * Characters override DamageHandle to put a shield and weakening in front of the base handling.
 */
#include "battle/combat/object_take_damage.h"

#include "battle/combat/character_affect.h"
#include "battle/combat/object_data.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/util/extensions.h"

namespace tg {

void Object_TakeDamage::OnCreate() { data = Require<Object_Data>(); }

void Object_TakeDamage::TakeDamage(Damager& damager) {
  // The test for life keeps a unit that is lying dead from being knocked down again by later hits.
  if (!Owner().IsActiveInScene() || !data->IsLife()) return;
  DamageHandle(damager);
  // This is also reached when a shield took the whole hit, since the unit is still alive.
  if (data->IsLife()) return damager.onTakeDamage(Owner());
  onKnockedDown(Owner(), damager.taker);
  damager.onKilled(Owner());
}

void Object_TakeDamage::Execution() {
  data->SetHpCurrent(0);
  onKnockedDown(Owner(), nullptr);
}

void Object_TakeDamage::DamageHandle(Damager& damager) {
  // A negative amount would otherwise raise the health in the subtraction below.
  if (damager.damage <= 0) return;
  for (const DamageAction action : damager.actions) {
    if (action != DamageAction::crit) continue;
    damager.damage *= Extensions::PlusPercent(damager.percentageDamageCrit);
    PoolingManager::GetObjectPooled(ObjectStorage::GetObject("TextPop_Crit"),
                                    Extensions::Center(Owner()));
  }
  // SetHpCurrent clamps, so a hit of 50 on 30 health leaves 0.
  data->SetHpCurrent(data->HpCurrent() - damager.damage);
}

void Character_TakeDamage::OnCreate() {
  Object_TakeDamage::OnCreate();
  affect = Require<Character_Affect>();
}

void Character_TakeDamage::DamageHandle(Damager& damager) {
  if (affect->IsShield()) {
    AudioManager::PlaySoundStatic("shield_hit");
    // Skips the base handling, so a shielded critical hit shows no pop-up either.
    return;
  }
  // Applied before the base handling, so a critical hit multiplies the weakened amount.
  damager.damage *= Extensions::PlusPercent(affect->PercentageWeaken());
  Object_TakeDamage::DamageHandle(damager);
}

}  // namespace tg
