#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace tg {

enum class DamageAction { none, crit, headshot };

/// The record of one hit. A victim's intake raises its damage in place, so a record that several
/// shots share carries the raise on to later victims.
struct Damager {
  static std::shared_ptr<Damager> Make(float damage, Component* taker) {
    auto damager = std::make_shared<Damager>();
    damager->damage = damage;
    damager->taker = taker;
    return damager;
  }

  float damage = 0;
  std::vector<DamageAction> actions;
  float percentageDamageCrit = 100;
  Handle<Component> taker;       ///< Who attacks.
  Handle<Component> weapon;      ///< The shot or effect that delivers it, if any.
  Signal<Object&> onTakeDamage;  ///< Raised with a victim that survives.
  Signal<Object&> onKilled;
};

using SharedDamager = std::shared_ptr<Damager>;

class IDamageable {
 public:
  virtual void TakeDamage(Damager& damager) = 0;

 protected:
  ~IDamageable() = default;
};

/// Delivers the hit, if there is a victim and it can be hurt.
inline void Hit(Object* victim, Damager& damager) {
  if (IDamageable* intake = victim ? victim->Get<IDamageable>() : nullptr) {
    intake->TakeDamage(damager);
  }
}

/// For a record that is delivered again and again, like a bleed's: what a victim adds to its damage
/// ends with the delivery, or it would grow at every tick on a weakened or critically hit victim.
inline void HitAgain(Object* victim, Damager& damager) {
  const float damage = damager.damage;
  Hit(victim, damager);
  damager.damage = damage;
}

}  // namespace tg
