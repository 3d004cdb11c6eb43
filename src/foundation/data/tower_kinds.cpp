/*
 * Chooses the record class for a kind of tower, names the content fields that each class adds, and
 * lays the skill numbers out in one fixed order of four. Each Describe calls its base first, so a
 * record has the fields of its whole chain. The classes shared by two towers build their skill
 * list partly from virtual getters, which each tower answers from its own named fields. Squad
 * units come from a main table and two branch tables, between which SelectRow chooses.
 */
#include "foundation/data/tower_kinds.h"

#include "platform/assets/fields.h"

namespace tg {

void VolleyTowerDatabase::Describe(Fields& fields) {
  TowerDatabase::Describe(fields);
  fields.Required("percentSpeedAttackExtent", percentSpeedAttackExtent);
  fields.Required("percentCrit", percentCrit);
  fields.Required("percentSummonArrowRain", percentSummonArrowRain);
}

// The position in the list says which skill a value belongs to, so the order must stay. With
// countArcherExtent 2 and percentages 10, 5 and 3, an archer gives {2, 10, 5, 3}; a lance takes
// its first value from countLanceExtent.
TowerDatabase::SkillValues VolleyTowerDatabase::GetSkillValues() const {
  return {CountExtent(), percentSpeedAttackExtent, percentCrit, percentSummonArrowRain};
}

void ArcherTowerDatabase::Describe(Fields& fields) {
  VolleyTowerDatabase::Describe(fields);
  fields.Required("countArcherExtent", countArcherExtent);
}

void LanceTowerDatabase::Describe(Fields& fields) {
  VolleyTowerDatabase::Describe(fields);
  fields.Required("countLanceExtent", countLanceExtent);
}

void SquadTowerDatabase::Describe(Fields& fields) {
  TowerDatabase::Describe(fields);
  fields.Required("percentReduceTimeAttack", percentReduceTimeAttack);
}

// The count, health and damage go through virtual getters because the guard and the wolf name
// those fields differently; the attack time is one field that both share.
TowerDatabase::SkillValues SquadTowerDatabase::GetSkillValues() const {
  return {CountExtent(), PercentHp(), percentReduceTimeAttack, PercentDamage()};
}

void GuardTowerDatabase::Describe(Fields& fields) {
  SquadTowerDatabase::Describe(fields);
  fields.Required("guardDatas", guardDatas);
  fields.Required("guardDatasBranch1", guardDatasBranch1);
  fields.Required("guardDatasBranch2", guardDatasBranch2);
  fields.Required("countGuardExtent", countGuardExtent);
  fields.Required("percentHpGuard", percentHpGuard);
  fields.Required("percentDamageGuard", percentDamageGuard);
}

SquadTowerDatabase::UnitData GuardTowerDatabase::GetGuardData(int level, int branch,
                                                              int levelBranch) const {
  const UnitData* row =
      SelectRow(guardDatas, guardDatasBranch1, guardDatasBranch2, level, branch, levelBranch);
  // Hands out a shared pointer to the row, so the unit's numbers outlive this record if the caller
  // keeps them. Callers must test for null, which is what a level without a row gives.
  return row ? *row : nullptr;
}

void WolfTowerDatabase::Describe(Fields& fields) {
  SquadTowerDatabase::Describe(fields);
  fields.Required("wolfDatas", wolfDatas);
  fields.Required("wolfDatasBranch1", wolfDatasBranch1);
  fields.Required("wolfDatasBranch2", wolfDatasBranch2);
  fields.Required("countWolfExtent", countWolfExtent);
  fields.Required("percentHpWolf", percentHpWolf);
  fields.Required("percentDamageWolf", percentDamageWolf);
}

SquadTowerDatabase::UnitData WolfTowerDatabase::GetWolfData(int level, int branch,
                                                            int levelBranch) const {
  const UnitData* row =
      SelectRow(wolfDatas, wolfDatasBranch1, wolfDatasBranch2, level, branch, levelBranch);
  // Works as GetGuardData does. Code that knows only the squad class arrives here through
  // GetUnitData.
  return row ? *row : nullptr;
}

void WizardTowerDatabase::Describe(Fields& fields) {
  TowerDatabase::Describe(fields);
  fields.Required("countFireExtent", countFireExtent);
  fields.Required("percentDamageExtent", percentDamageExtent);
  fields.Required("percentRangeExtent", percentRangeExtent);
  fields.Required("percentageSlow", percentageSlow);
}

// The frost tower inherits this list and the four fields unchanged.
TowerDatabase::SkillValues WizardTowerDatabase::GetSkillValues() const {
  return {countFireExtent, percentDamageExtent, percentRangeExtent, percentageSlow};
}

void TurretTowerDatabase::Describe(Fields& fields) {
  TowerDatabase::Describe(fields);
  fields.Required("percentRangeExplosiveExtent", percentRangeExplosiveExtent);
  fields.Required("percentDamageExtent", percentDamageExtent);
  fields.Required("percentReduceTimeAttack", percentReduceTimeAttack);
}

TowerDatabase::SkillValues TurretTowerDatabase::GetSkillValues() const {
  // The turret has no value for its first skill. The nullopt holds that place, so that the other
  // three stay in the second to fourth.
  return {std::nullopt, percentRangeExplosiveExtent, percentDamageExtent, percentReduceTimeAttack};
}

void StormTowerDatabase::Describe(Fields& fields) {
  TurretTowerDatabase::Describe(fields);
  fields.Required("percentMultiAttack", percentMultiAttack);
}

// Fills the place that the turret leaves empty. It does not call the turret's version, so a change
// to the order of the other three must be made in both.
TowerDatabase::SkillValues StormTowerDatabase::GetSkillValues() const {
  return {percentMultiAttack, percentRangeExplosiveExtent, percentDamageExtent,
          percentReduceTimeAttack};
}

std::unique_ptr<TowerDatabase> NewTowerDatabase(TowerID id) {
  switch (id) {
    case TowerID::guard:
      return std::make_unique<GuardTowerDatabase>();
    case TowerID::archer:
      return std::make_unique<ArcherTowerDatabase>();
    case TowerID::wizard:
      return std::make_unique<WizardTowerDatabase>();
    case TowerID::turret:
      return std::make_unique<TurretTowerDatabase>();
    case TowerID::lance:
      return std::make_unique<LanceTowerDatabase>();
    case TowerID::wolf:
      return std::make_unique<WolfTowerDatabase>();
    case TowerID::frost:
      return std::make_unique<FrostTowerDatabase>();
    case TowerID::storm:
      return std::make_unique<StormTowerDatabase>();
    default:
      // TowerID::none, and any kind without a case above, gets a plain record with no skill fields
      // of its own; the result is never null.
      return std::make_unique<TowerDatabase>();
  }
}

}  // namespace tg
