#pragma once

#include <string_view>

#include "foundation/data/enemy_id.h"
#include "screens/lessons/battle_steps.h"

namespace tg {

class CharacterTalk;

/// The lessons of the first three stages. Each runs until the player has once got as far as calling
/// its wave.
class GamePlay_Tutorial_Stage : public Component {
 public:
  static constexpr int kLessons = 3;

  static bool IsCleanStage(int stage);
  static void CleanStage(int stage);
  static void CleanAll() {
    for (int stage = 1; stage <= kLessons; ++stage) CleanStage(stage);
  }

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  Routine IEStage1();
  Routine IEStage2();
  Routine IEStage3();
  Routine IEHoldWaves();
  Routine IECallEnemies(EnemyID enemyID, int count, float space);
  Routine IEBuild(std::string_view talk, int placement, TowerID towerID);
  Routine IEUpgrade(int placement);
  Routine IECallWave(float delay);
  RoutineHandle Talk(std::string_view talk);

  Handle<CharacterTalk> heroTalk;
  RoutineHandle lesson;
};

}  // namespace tg
