#pragma once

#include "foundation/data/tower_id.h"
#include "screens/lessons/game_tutorial_base.h"

namespace tg {

class CharacterTalk;

/// Has the player buy a tower's rank skill.
class GameMenu_Tutorial_TowerHandle : public Game_Tutorial_Base {
 public:
  void Describe(Fields& fields) override;

  RoutineHandle Upgrade(TowerID towerID, int rank) {
    return StartRoutine(IEUpgrade(towerID, rank));
  }

 private:
  Routine IEUpgrade(TowerID towerID, int rank);

  Handle<Object> buttonTower, buttonUnlock, buttonExit;
};

/// Has the player choose a stage on the map, and play it.
class GameMenu_Tutorial_StageHandle : public Game_Tutorial_Base {
 public:
  void Describe(Fields& fields) override;

  RoutineHandle SelectStage(int stage) { return StartRoutine(IESelectStage(stage)); }
  /// Ends only with the scene.
  RoutineHandle PlayStage(int stage) { return StartRoutine(IEPlayStage(stage)); }

 private:
  Routine IESelectStage(int stage);
  Routine IEPlayStage(int stage);

  Handle<Object> buttonPlay;
};

/// The menu's one lesson, between the first stage and the second.
class GameMenu_Tutorial_Stage : public Component {
 public:
  static constexpr int kStage = 2;

  static bool IsCleanStage(int stage);
  static void CleanStage(int stage);

  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Routine IEStage2();

  Handle<CharacterTalk> heroTalk;
};

}  // namespace tg
