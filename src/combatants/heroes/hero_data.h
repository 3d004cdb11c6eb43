#pragma once

#include "battle/combat/damager.h"
#include "battle/combat/object_data.h"
#include "foundation/data/hero_data.h"

namespace tg {

struct HeroDatabase;
class HeroUIElement;

/// A hero's numbers: those of its record at its level, raised by the equipment that it wears. They
/// are worked out anew whenever it enters the field.
class Hero_Data : public Object_Data {
 public:
  void Describe(Fields&) override {}

  const HeroData& Record() const { return StatsAs<HeroData>(); }

  /// Whether the hero's level has opened the intrinsic skill, 1 to 3.
  bool HasIntrinsic(int skill) const;
  /// A draw for an intrinsic skill that works by chance.
  bool DrawIntrinsic(int skill, float percent) const;

  /// Adds what all of a hero's own hits have: a chance of being critical, and health for the hero.
  void Empower(const SharedDamager& damager, float critChance);

  const HeroDatabase* database = nullptr;
  Handle<HeroUIElement> uIElement;

  float percentageCrit = 0, percentageCritSkill = 0, percentageDamageCrit = 0;
  float healPercentage = 0, timeHeal = 0;
  float healPercentageOnKill = 0, healPercentageOnDamage = 0;
  float percentagePreventDamage = 0;

 protected:
  void CaculateData() override;
};

}  // namespace tg
