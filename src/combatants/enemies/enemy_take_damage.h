#pragma once

#include "battle/combat/object_take_damage.h"

namespace tg {

class ParticleSystem;

/// The intake of a flyer, which cannon balls and lightning strikes pass beneath.
class EnemyFly_TakeDamage : public Character_TakeDamage {
 protected:
  void DamageHandle(Damager& damager) override;
};

/// The intake of an enemy so heavily armoured that arrows and cannon balls bounce off. Shields and
/// weakening make no difference to it either.
class Enemy18_TakeDamage : public Object_TakeDamage {
 public:
  void Describe(Fields& fields) override;

 protected:
  void DamageHandle(Damager& damager) override;

 private:
  Handle<ParticleSystem> arrowDrop, cannonDrop;
};

}  // namespace tg
