#pragma once

#include <memory>
#include <vector>

#include "combatants/towers/tower_element.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/template.h"

// The guard tower and the wolf den: a squad on the road, held around a rally flag.

namespace tg {

class SquadTower_Data : public Tower_Data {
 public:
  /// The time it takes to replace a fallen unit.
  float TimeAttack() const override;
};

/// Raises units while the squad is short, and keeps them arranged around the flag.
class SquadTower_Attack : public TowerAuto_Attack {
 public:
  void OnObjectInited() override;
  void OnObjectDestroyed() override;
  /// Only while the squad is short, counting the units that are already queued.
  bool CanAttack() const override;

  /// The size of the squad by the tower's rank.
  int Count() const;
  virtual int Max() const { return Count(); }
  const std::vector<Handle<Object>>& Units() const { return units; }

  /// Queues one unit, or all that are missing after a change of level.
  void SpawnUnit();

  Vec3 PosFlag() const { return pF; }
  /// Sends every unit to the new flag, even out of a fight.
  void SetPosFlag(Vec3 point);
  /// Shows or hides the selection mark of every unit.
  void SelectAll(bool value);

 private:
  void OnLevelChanged(int level, int branch, int levelBranch) override;
  bool IsMax() const { return std::ssize(units) >= Max(); }
  Routine IESpawn();
  Object& GenerateUnit(Vec3 position);
  void Dismiss(Object& unit);
  void OnUnitKnockedDown(Object& unit, Component* killer);
  void ReskinUnits();
  void SortUnits(bool force);
  void FindPosFlag();

  Vec3 pF{0};
  std::vector<Handle<Object>> units;
  bool spawnFull = false;
  int countSpawn = 0;
};

class SquadElement_Attack : public TowerElement_Attack {
 public:
  void Describe(Fields& fields) override;
  void Attack() override;

  const Template* source = nullptr;  ///< The unit of this look.

 private:
  ClipName stateAttack = "attack";
};

class TowerGuard_Data : public SquadTower_Data {};
class TowerGuard_Attack : public SquadTower_Attack {};
class TowerGuardElement_Attack : public SquadElement_Attack {};

class TowerWolf_Data : public SquadTower_Data {};
class TowerWolfElement_Attack : public SquadElement_Attack {};

/// Its second branch keeps a single wolf that is worth the whole pack.
class TowerWolf_Attack : public SquadTower_Attack {
 public:
  int Max() const override { return data->Branch == 2 ? 1 : Count(); }
};

}  // namespace tg
