#pragma once

#include <memory>

#include "foundation/data/object_data.h"
#include "foundation/data/tower_database.h"

namespace tg {

// Each kind of tower adds the values of its four rank skills to its record.

/// What the archer and lance towers share.
struct VolleyTowerDatabase : TowerDatabase {
  void Describe(Fields& fields) override;
  /// The shooters that the first skill adds.
  virtual int CountExtent() const = 0;

  float percentSpeedAttackExtent = 0, percentCrit = 0, percentSummonArrowRain = 0;

 protected:
  SkillValues GetSkillValues() const override;
};

struct ArcherTowerDatabase : VolleyTowerDatabase {
  void Describe(Fields& fields) override;
  int CountExtent() const override { return countArcherExtent; }

  int countArcherExtent = 0;
};

struct LanceTowerDatabase : VolleyTowerDatabase {
  void Describe(Fields& fields) override;
  int CountExtent() const override { return countLanceExtent; }

  int countLanceExtent = 0;
};

/// What the guard tower and the wolf den share: both keep a squad on the road.
struct SquadTowerDatabase : TowerDatabase {
  using UnitData = std::shared_ptr<const CharacterData>;

  void Describe(Fields& fields) override;
  /// The numbers of the units at a level; null when there is no such level.
  virtual UnitData GetUnitData(int level, int branch, int levelBranch) const = 0;
  virtual int CountExtent() const = 0;
  virtual float PercentHp() const = 0;
  virtual float PercentDamage() const = 0;

  float percentReduceTimeAttack = 0;

 protected:
  SkillValues GetSkillValues() const override;
};

struct GuardTowerDatabase : SquadTowerDatabase {
  void Describe(Fields& fields) override;
  UnitData GetGuardData(int level, int branch, int levelBranch) const;
  UnitData GetUnitData(int level, int branch, int levelBranch) const override {
    return GetGuardData(level, branch, levelBranch);
  }
  int CountExtent() const override { return countGuardExtent; }
  float PercentHp() const override { return percentHpGuard; }
  float PercentDamage() const override { return percentDamageGuard; }

  Rows<UnitData> guardDatas, guardDatasBranch1, guardDatasBranch2;
  int countGuardExtent = 0;
  float percentHpGuard = 0, percentDamageGuard = 0;
};

struct WolfTowerDatabase : SquadTowerDatabase {
  void Describe(Fields& fields) override;
  UnitData GetWolfData(int level, int branch, int levelBranch) const;
  UnitData GetUnitData(int level, int branch, int levelBranch) const override {
    return GetWolfData(level, branch, levelBranch);
  }
  int CountExtent() const override { return countWolfExtent; }
  float PercentHp() const override { return percentHpWolf; }
  float PercentDamage() const override { return percentDamageWolf; }

  Rows<UnitData> wolfDatas, wolfDatasBranch1, wolfDatasBranch2;
  int countWolfExtent = 0;
  float percentHpWolf = 0, percentDamageWolf = 0;
};

struct WizardTowerDatabase : TowerDatabase {
  void Describe(Fields& fields) override;

  int countFireExtent = 0;
  float percentDamageExtent = 0, percentRangeExtent = 0, percentageSlow = 0;

 protected:
  SkillValues GetSkillValues() const override;
};

struct FrostTowerDatabase : WizardTowerDatabase {};

struct TurretTowerDatabase : TowerDatabase {
  void Describe(Fields& fields) override;

  float percentRangeExplosiveExtent = 0, percentDamageExtent = 0, percentReduceTimeAttack = 0;

 protected:
  SkillValues GetSkillValues() const override;
};

/// The storm tower's skills are the turret's, but for the first.
struct StormTowerDatabase : TurretTowerDatabase {
  void Describe(Fields& fields) override;

  float percentMultiAttack = 0;

 protected:
  SkillValues GetSkillValues() const override;
};

/// A blank record of the kind's own class.
std::unique_ptr<TowerDatabase> NewTowerDatabase(TowerID id);

}  // namespace tg
