/*
 * Applies effects to a character and takes the timed ones back when their time is up. A timed
 * effect is refused unless CanAffect and the switch of its kind allow it; then it adds an entry to
 * a list or a count, waits, and removes that entry again. The getters read whatever entries are
 * left, so overlapping applications need not know of each other. Changed is called after the
 * values are altered, so that the listener reads the new ones.
 */
#include "battle/combat/character_affect.h"

#include "battle/combat/object_data.h"
#include "battle/combat/object_take_damage.h"
#include "platform/animation/skeleton.h"

namespace tg {
namespace {

constexpr Color kFrozenLight = Color::FromRgb(0x0046ff), kFrozenDark = Color::FromRgb(0x00d6ff);

}  // namespace

void Character_Affect::Describe(Fields& fields) {
  fields.Optional("canSlow", canSlow);
  fields.Optional("canSpeedup", canSpeedup);
  fields.Optional("canPowerup", canPowerup);
  fields.Optional("canWeaken", canWeaken);
  fields.Optional("canStun", canStun);
  fields.Optional("canFreeze", canFreeze);
  fields.Optional("canBleeding", canBleeding);
  fields.Optional("canShield", canShield);
  fields.Optional("canPsychosis", canPsychosis);
  fields.Optional("canChicken", canChicken);
}

void Character_Affect::OnCreate() {
  data = Require<Object_Data>();
  effectManager = Owner().RequireInChildren<ObjectEffectManager>();
  anim = Owner().RequireInChildren<Skeleton>();
  Require<Object_TakeDamage>()->onKnockedDown.Add(this,
                                                  [this](Object&, Component*) { CleanAll(); });
}

bool Character_Affect::CanAffect() const { return Owner().IsActiveInScene() && data->IsLife(); }

void Character_Affect::Slow(float percentage, float time) {
  if (CanAffect() && canSlow)
    StartRoutine(IEPercentage(&percentageSlows, percentage, time, nullptr));
}

void Character_Affect::Speedup(float percent, float time) {
  if (!CanAffect() || !canSpeedup) return;
  StartRoutine(IEPercentage(&percentageSpeedups, percent, time, "Speedup"));
}

void Character_Affect::Powerup(float percent, float time) {
  if (!CanAffect() || !canPowerup) return;
  StartRoutine(IEPercentage(&percentagePowerups, percent, time, "Powerup"));
}

void Character_Affect::Weaken(float percent, float time) {
  if (!CanAffect() || !canWeaken) return;
  StartRoutine(IEPercentage(&percentageWeakens, percent, time, "Weaken"));
}

void Character_Affect::Stun(std::string effectName, float time) {
  if (CanAffect() && canStun) StartRoutine(IENamed(&stunEffects, std::move(effectName), time));
}

void Character_Affect::Shield(std::string effectName, float time) {
  if (CanAffect() && canShield) StartRoutine(IENamed(&shieldEffects, std::move(effectName), time));
}

void Character_Affect::Psychosis(std::string effectName, float time) {
  if (!CanAffect() || !canPsychosis) return;
  StartRoutine(IENamed(&psychosisEffects, std::move(effectName), time));
}

void Character_Affect::Freeze(float time) {
  if (!CanAffect() || !canFreeze) return;
  // Freezes overlap by count: one of 3 seconds, and a second later one of 1 second, take the count
  // through 1, 2, 1 and 0, so the character thaws when the longer one ends.
  SetFreezeCount(countFreeze + 1);
  After(time, [this] { SetFreezeCount(countFreeze - 1); });
}

void Character_Affect::Bleed(std::string effectName, SharedDamager damager, float time) {
  if (!CanAffect() || !canBleeding) return;
  StartRoutine(IEBleed(std::move(effectName), std::move(damager), time));
}

void Character_Affect::Heal(std::string_view effectName, float heal) {
  // CanAffect also keeps a dead character from being healed back to life, and an amount of zero or
  // less shows no effect.
  if (!CanAffect() || heal <= 0) return;
  data->SetHpCurrent(data->HpCurrent() + heal);
  effectManager->ActiveEffect(effectName, true);
}

void Character_Affect::AddSpeed(float percent) {
  if (!CanAffect()) return;
  // This entry has no timer: it stays until RemoveSpeed is called with the same percent or
  // CleanAll empties the list.
  percentageSpeeds.push_back(percent);
  Changed();
}

void Character_Affect::CleanAll() {
  // The routines must stop before the lists are emptied. One that ran on would later remove an
  // equal entry that belongs to a newer application.
  StopRoutines();
  for (auto* values : {&percentageSlows, &percentageSpeedups, &percentagePowerups,
                       &percentageWeakens, &percentageSpeeds}) {
    values->clear();
  }
  for (auto* effects : {&stunEffects, &bleedingEffects, &shieldEffects, &psychosisEffects}) {
    effects->Clear();
  }
  // The count is zeroed before ApplyAnim reads it, so the look and the time scale return to
  // normal. If there was no freeze, the skeleton is left alone.
  if (std::exchange(countFreeze, 0) > 0) ApplyAnim();
  Changed();
  effectManager->Cleans();
}

Routine Character_Affect::IEPercentage(std::vector<float>* values, float percent, float time,
                                       const char* visual) {
  // The visual depends on what is left in the list, so it stays on when one of two applications
  // ends.
  const auto show = [&] {
    if (visual) effectManager->ActiveEffect(visual, Extensions::Largest(*values) > 0);
  };
  values->push_back(percent);
  Changed();
  show();
  co_await Seconds(time);
  // Removal by value is enough, since equal entries are interchangeable. With 30 and 50 running,
  // 50 counts until it ends, and then 30 does if it still lasts.
  Extensions::RemoveOne(*values, percent);
  Changed();
  show();
}

// The name is held by value because End needs it after the wait, when the caller's string may be
// gone.
Routine Character_Affect::IENamed(NamedEffects* effects, std::string name, float time) {
  effects->Begin(name, *effectManager);
  Changed();
  co_await Seconds(time);
  effects->End(name, *effectManager);
  Changed();
}

Routine Character_Affect::IEBleed(std::string name, SharedDamager damager, float time) {
  bleedingEffects.Begin(name, *effectManager);
  // The first hit lands at once and the others a second apart: a time of 3 hits at 0, 1 and 2
  // seconds. A time of 2.5 also gives three hits, and the effect ends at 3 seconds.
  for (float left = time; left > 0; --left) {
    HitAgain(&Owner(), *damager);
    co_await Seconds(1);
  }
  bleedingEffects.End(name, *effectManager);
}

void Character_Affect::SetFreezeCount(int count) {
  countFreeze = count;
  Changed();
  effectManager->ActiveEffect("Freeze", IsFreeze());
  ApplyAnim();
}

void Character_Affect::ApplyAnim() {
  anim->look.color = IsFreeze() ? kFrozenLight : kWhite;
  anim->look.dark = IsFreeze() ? kFrozenDark : kBlack;
  anim->timeScale = IsFreeze() ? 0 : 1;
}

}  // namespace tg
