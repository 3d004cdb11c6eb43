#pragma once

#include "battle/waves/wave_plan.h"
#include "foundation/util/singleton.h"

namespace tg {

/// Runs the stage's waves, keeps count of the enemies, and declares victory when none are left.
class GamePlay_SpawnEnemies : public Singleton<GamePlay_SpawnEnemies> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  /// Takes an enemy from its pool and counts it as on the field. The caller places and starts it.
  Object& GetEnemy(EnemyID id);
  Object& GetEnemy(const EnemyDatabase& record);
  /// Gets an enemy, starts it, and sets it off from the entry of a road.
  Object& Send(EnemyID id, int road, int lane);

  void CallNextWave() { canNextWave = true; }

  int Wave() const { return wave; }
  void SetWave(int value);
  int MaxWave() const { return script->waves.size(); }
  /// Of the current wave: how many have been sent, and how many it has.
  int EnemiesInWave() const { return enemiesInWave; }
  int MaxEnemiesInWave() const { return maxEnemiesInWave; }
  int EnemiesCount() const { return enemiesCount; }
  void AddEnemiesCount(int change);

  int SpecialEnemiesCount = 0;  ///< The bosses that are still to be beaten.
  EnemyID priorityEnemy = EnemyID::none;
  bool canCallDirection = true;  ///< A lesson clears it to hold the next wave back.
  bool canNextWave = false;

 private:
  Routine IESpawn();
  Routine IEWave(int number);
  void SetEnemiesInWave(int value);

  const SpawnEnemyData* script = nullptr;
  int wave = 1, enemiesCount = 0, enemiesInWave = 0, maxEnemiesInWave = 0;
};

}  // namespace tg
