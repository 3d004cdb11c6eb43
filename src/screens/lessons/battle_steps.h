#pragma once

#include <string>

#include "foundation/data/tower_id.h"
#include "screens/lessons/game_tutorial_base.h"

namespace tg {

class TowerHandleTable;
class TowerPlacement;

/// Has the player build or upgrade a tower, with gold that the lesson gives for it.
class GamePlay_Tutorial_TowerHandle : public Game_Tutorial_Base {
 public:
  RoutineHandle Build(std::string placementName, TowerID towerID) {
    return StartRoutine(IEBuild(std::move(placementName), towerID));
  }
  RoutineHandle Upgrade(std::string placementName) {
    return StartRoutine(IEUpgrade(std::move(placementName)));
  }

 private:
  Routine IEBuild(std::string placementName, TowerID towerID);
  Routine IEUpgrade(std::string placementName);
  Routine IEOpenRing(TowerPlacement* placement, TowerHandleTable* ring);
};

/// Has the player drag the sunflower onto the map.
class GamePlay_Tutorial_ItemHandle : public Game_Tutorial_Base {
 public:
  RoutineHandle UseItem(Vec3 point) { return StartRoutine(IEUseItem(point)); }

 private:
  Routine IEUseItem(Vec3 point);
};

/// Has the player mark a thing on the map for attack.
class GamePlay_Tutorial_ObjectHandle : public Game_Tutorial_Base {
 public:
  RoutineHandle Attack(std::string objectName) {
    return StartRoutine(IEAttack(std::move(objectName)));
  }

 private:
  Routine IEAttack(std::string objectName);
};

/// Has the player call the wave that is announced.
class GamePlay_Tutorial_WaveHandle : public Game_Tutorial_Base {
 public:
  RoutineHandle NextWave() { return StartRoutine(IENextWave()); }

 private:
  Routine IENextWave();
};

}  // namespace tg
