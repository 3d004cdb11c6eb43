#pragma once

#include <memory>
#include <vector>

#include "battle/combat/object_manager.h"
#include "foundation/data/object_data.h"

namespace tg {

/// A combatant's numbers and health. Health is kept as a share of the maximum, so a new level or a
/// buff leaves the bar where it was.
class Object_Data : public Component, public IHasStats, public IObjectInit, public IObjectDestroy {
 public:
  void Describe(Fields& fields) override;
  void OnObjectInited() override;
  void OnObjectDestroyed() override { percentRangeExtents.clear(); }

  const ObjectData& Stats() const override { return *data; }
  /// The record as the subclass that this kind of combatant must have.
  template <class T>
  const T& StatsAs() const {
    return data->As<T>();
  }

  virtual float HpMax() const { return data->maxHp; }
  virtual float TimeAttack() const { return data->timeAttack; }
  virtual float Range() const;
  virtual float Damage() const { return data->damage; }

  float HpCurrent() const { return static_cast<float>(HpMax() * ratioHp); }
  /// Keeps it between 0 and the maximum.
  void SetHpCurrent(float value);
  bool IsLife() const { return ratioHp > 0; }

  std::shared_ptr<const ObjectData> data;
  double ratioHp = 0;
  /// The largest of these extends the range.
  std::vector<float> percentRangeExtents;
  Signal<float, float> onHpChanged;  ///< The health, and its maximum.

 protected:
  /// Declares the record, which is a T unless it names a `type`.
  template <class T>
  void DescribeStats(Fields& fields) {
    if (const auto given = fields.Take("data")) data = ReadStats<T>(*given);
    fields.Check(data != nullptr, "'data' is missing");
  }

  /// Where a subclass works out its numbers, at the start of each life.
  virtual void CaculateData() {}
};

}  // namespace tg
