#pragma once

#include <string>
#include <string_view>

#include "battle/combat/damager.h"

// The ways in which a target can be affected. An attacker looks for the one it needs on the target,
// which may not have it. Times are seconds of game time; `effectName` names the visual.

namespace tg {

struct ISlow {
  virtual void Slow(float percentage, float time) = 0;

 protected:
  ~ISlow() = default;
};

struct IStun {
  virtual void Stun(std::string effectName, float time) = 0;

 protected:
  ~IStun() = default;
};

struct IFreeze {
  virtual void Freeze(float time) = 0;

 protected:
  ~IFreeze() = default;
};

struct IBleeding {
  virtual void Bleed(std::string effectName, SharedDamager damager, float time) = 0;

 protected:
  ~IBleeding() = default;
};

struct IShield {
  virtual void Shield(std::string effectName, float time) = 0;

 protected:
  ~IShield() = default;
};

struct IHeal {
  virtual void Heal(std::string_view effectName, float heal) = 0;

 protected:
  ~IHeal() = default;
};

struct ISpeedup {
  virtual void Speedup(float percent, float time) = 0;

 protected:
  ~ISpeedup() = default;
};

struct IPowerup {
  virtual void Powerup(float percent, float time) = 0;

 protected:
  ~IPowerup() = default;
};

struct IWeaken {
  virtual void Weaken(float percent, float time) = 0;

 protected:
  ~IWeaken() = default;
};

struct IPsychosis {
  virtual void Psychosis(std::string effectName, float time) = 0;

 protected:
  ~IPsychosis() = default;
};

struct ISpeed {
  virtual void AddSpeed(float percent) = 0;
  virtual void RemoveSpeed(float percent) = 0;

 protected:
  ~ISpeed() = default;
};

struct IDeactivate {
  virtual void Deactive(std::string effectName, float time) = 0;

 protected:
  ~IDeactivate() = default;
};

/// Applies an effect if the target can take it, as in `Affect(target, &IFreeze::Freeze, 10.f)`.
template <class Effect, class... Parameters, class... Args>
void Affect(const Object& target, void (Effect::*apply)(Parameters...), Args&&... args) {
  if (Effect* effect = target.Get<Effect>()) (effect->*apply)(std::forward<Args>(args)...);
}

}  // namespace tg
