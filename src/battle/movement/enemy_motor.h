#pragma once

#include "battle/combat/object_attack.h"
#include "battle/movement/character_motor.h"
#include "battle/movement/path_movement.h"

namespace tg {

/// Walks an enemy along one lane of a road, and holds it while it fights.
class Enemy_Motor : public Character_Motor, public IStepListener, public IHoldListener {
 public:
  /// Where an enemy is on its way, for another to carry on from.
  struct Progress {
    const Lanes* path;
    int lane;
    float distance;
  };

  void OnCreate() override;
  float SpeedMovement() const override;

  /// `lanes` are a road of the map, and must outlive the walk.
  void SetPath(const Lanes& lanes, int lane, float startDistance = 0);
  void SetPath(const Progress& progress) {
    SetPath(*progress.path, progress.lane, progress.distance);
  }
  Progress GetDatas() const { return {path, lane, movement->distanceCurrent}; }

  void OnHoldChanged(bool mayHold) override { held = mayHold; }

  bool horizontal = false;  ///< Whether its last step changed x.

 private:
  /// As the attack's `MayHold`, kept here for every step, in the line of the wind: a crowd's walker
  /// would otherwise read its attack, the table of lives and its skeleton each time, from as many
  /// lines of memory, only to find that nothing holds it.
  bool held = false;

 protected:
  void OnStep(Vec3 next) override;

  // Of its own object, as `data` is.
  PathMovement* movement = nullptr;
  Object_Attack* attack = nullptr;  ///< Null for a kind that never fights.

 private:
  const Lanes* path = nullptr;
  int lane = 0;
};

}  // namespace tg
