#pragma once

#include <vector>

#include "battle/combat/object_effect_manager.h"
#include "battle/combat/status_effects.h"
#include "foundation/util/extensions.h"

namespace tg {

class Object_Data;
class Skeleton;

/// What depends on a character's status effects, as its motor's speed does: it hears of every
/// change to those that slow, speed, stop or freeze it, and so need not read them every frame.
class IAffectListener {
 public:
  virtual void OnAffectChanged() = 0;

 protected:
  ~IAffectListener() = default;
};

/// Keeps a character's status effects. Each application has its own timer; of several percentages
/// of one kind the largest counts, and nothing adds up. A character that is knocked down or leaves
/// the field loses them all.
class Character_Affect : public Component,
                         public ISlow,
                         public IStun,
                         public IFreeze,
                         public IBleeding,
                         public IShield,
                         public IHeal,
                         public ISpeedup,
                         public IPowerup,
                         public IWeaken,
                         public IPsychosis,
                         public ISpeed {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override { CleanAll(); }

  void Slow(float percentage, float time) override;
  void Stun(std::string effectName, float time) override;
  void Freeze(float time) override;
  void Bleed(std::string effectName, SharedDamager damager, float time) override;
  void Shield(std::string effectName, float time) override;
  void Heal(std::string_view effectName, float heal) override;
  void Speedup(float percent, float time) override;
  void Powerup(float percent, float time) override;
  void Weaken(float percent, float time) override;
  void Psychosis(std::string effectName, float time) override;
  void AddSpeed(float percent) override;
  void RemoveSpeed(float percent) override {
    Extensions::RemoveOne(percentageSpeeds, percent);
    Changed();
  }

  void CleanAll();
  /// A component of the same object; one at most.
  void SetListener(IAffectListener* heard) { listener = heard; }

  virtual bool CanAffect() const;
  float PercentageSlow() const { return Extensions::Largest(percentageSlows); }
  float PercentageSpeedup() const { return Extensions::Largest(percentageSpeedups); }
  float PercentagePowerup() const { return Extensions::Largest(percentagePowerups); }
  float PercentageWeaken() const { return Extensions::Largest(percentageWeakens); }
  float PercentageSpeed() const { return Extensions::Largest(percentageSpeeds); }
  bool IsStun() const { return stunEffects.Any(); }
  bool IsShield() const { return shieldEffects.Any(); }
  bool IsPsychosis() const { return psychosisEffects.Any(); }
  bool IsFreeze() const { return countFreeze > 0; }

  /// Whether a decoy may take its place.
  bool canChicken = true;

 private:
  /// `visual` is null for a kind that has none.
  Routine IEPercentage(std::vector<float>* values, float percent, float time, const char* visual);
  Routine IENamed(NamedEffects* effects, std::string name, float time);
  Routine IEBleed(std::string name, SharedDamager damager, float time);
  void SetFreezeCount(int count);
  void ApplyAnim();
  void Changed() {
    if (listener) listener->OnAffectChanged();
  }

  // What a walker's speed reads every frame lies together.
  int countFreeze = 0;
  NamedEffects stunEffects;
  std::vector<float> percentageSlows, percentageSpeedups, percentageWeakens, percentageSpeeds;

  std::vector<float> percentagePowerups;
  NamedEffects bleedingEffects, shieldEffects, psychosisEffects;
  bool canSlow = true, canSpeedup = true, canPowerup = true, canWeaken = true, canStun = true;
  bool canFreeze = true, canBleeding = true, canShield = true, canPsychosis = true;

  IAffectListener* listener = nullptr;
  Handle<Object_Data> data;
  Handle<ObjectEffectManager> effectManager;
  Handle<Skeleton> anim;
};

}  // namespace tg
