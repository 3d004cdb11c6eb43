#pragma once

#include "battle/combat/object_manager.h"
#include "foundation/data/tower_database.h"

namespace tg {

class TowerPlacement;

/// A tower's level and numbers. Levels 1 to 3 come first; level 4 is one of two branches, which has
/// three levels of its own.
class Tower_Data : public Component, public IObjectDestroy, public ITowerDatabaseUser {
 public:
  static constexpr int kTopLevel = TowerDatabase::kLevels;  ///< Before a branch, and within one.
  static constexpr int kBranched = TowerDatabase::kBranchLevel;

  void SetDatabase(const TowerDatabase& record) override;
  void OnObjectDestroyed() override;

  void SetLevel(int level, int branch, int levelBranch);
  /// The same with a puff of smoke and a jump.
  void UptoLevel(int level, int branch, int leveBranch);
  void Apply();

  // The buffs of battle items, in percent. They last until the tower goes.
  void AddRange(float percent);
  void AddPower(float percent);
  void AddSpeedAttack(float percent);
  void OnBuff();
  float PercentagePlusDamage() const { return percentagePlusDamage; }

  virtual float Damage() const;
  virtual float Range() const;
  virtual float TimeAttack() const;
  /// All the gold that has been spent on it.
  int Cost() const;

  /// The tower's record as the subclass that its kind has.
  template <class T>
  const T& Record() const {
    const T* record = dynamic_cast<const T*>(database);
    if (!record) Fail("the record of {} is not a {}", Owner().Path(), TypeName<T>());
    return *record;
  }
  /// `value` once the player has bought that rank skill, and until then 0.
  template <class T>
  T AtRank(int skill, T value) const {
    return skill <= rank ? value : T{};
  }

  /// Raised on every change of level and every buff, with the three levels below.
  Signal<int, int, int> onLevelChanged;

  int Level = 0, Branch = 0, LevelBranch = 0;
  const TowerDatabase* database = nullptr;
  const TowerData* dataCurrent = nullptr;
  Handle<TowerPlacement> towerPlacement;

 private:
  int rank = 0;  ///< Read from the save once, since it can't change in a battle.
  float percentagePlusRange = 0, percentagePlusDamage = 0, percentagePlusSpeedAttack = 0;
};

}  // namespace tg
