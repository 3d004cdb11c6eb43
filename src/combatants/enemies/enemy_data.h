#pragma once

#include "battle/combat/object_data.h"
#include "foundation/data/enemy_data.h"

namespace tg {

/// An enemy's numbers. Health and damage grow with the difficulty, and double for the stage's
/// priority enemy.
class Enemy_Data : public Object_Data {
 public:
  void Describe(Fields& fields) override;

  float HpMax() const override { return Object_Data::HpMax() * HpScale(); }
  float Damage() const override { return Object_Data::Damage() * DamageScale(); }

  float HpScale() const;
  float DamageScale() const { return HpScale(); }
  const EnemyData& Record() const { return StatsAs<EnemyData>(); }

  bool priority = false;
};

}  // namespace tg
