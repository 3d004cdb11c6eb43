/*
 * Sets up a unit's numbers at the start of each life, and turns every health write into a clamped
 * share of the maximum that onHpChanged announces.
 */
#include "battle/combat/object_data.h"

#include "foundation/util/extensions.h"

namespace tg {

void Object_Data::Describe(Fields& fields) { DescribeStats<CharacterData>(fields); }

void Object_Data::OnObjectInited() {
  // Comes first, because HpMax may depend on what the subclass works out here.
  CaculateData();
  SetHpCurrent(HpMax());
}

float Object_Data::Range() const {
  return data->range * Extensions::PlusPercent(Extensions::Largest(percentRangeExtents));
}

void Object_Data::SetHpCurrent(float value) {
  const double most = HpMax();
  // With a maximum of 200, a value of 50 gives 0.25 and 250 gives 1. A maximum of 0 counts as
  // dead.
  ratioHp = most > 0 ? std::clamp(value / most, 0.0, 1.0) : 0;
  onHpChanged(HpCurrent(), HpMax());
}

}  // namespace tg
