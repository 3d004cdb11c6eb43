#pragma once

#include "battle/combat/object_manager.h"
#include "platform/animation/skeleton.h"

// How a boss comes and goes. It stands in its map from the start, and the waves do not count it.

namespace tg {

class PathRoad;

/// Keeps the battle from being won while its boss has not ended.
class Boss_Manager : public Component, public IObjectDestroy {
 public:
  void OnEnable() override;
  void OnObjectDestroyed() override;
};

/// Keeps a boss hidden until its wave.
class Boss_WaveAppear : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override { StartRoutine(IEAppear()); }

  int WaveAppear() const { return waveAppear; }

 private:
  Routine IEAppear();

  Handle<Object> body;
  ClipName stateAppear = "appear", stateIdle = "idle";
  int waveAppear = 1;
};

/// Keeps a boss waiting in plain sight until it is called.
class Boss_Appear : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void Appear();

 private:
  ClipName stateIdleAppear, stateAppear = "appear", stateIdle = "idle";
};

/// Sets a boss off along a road when it is started.
class Boss_PathInit : public Component, public IObjectInit {
 public:
  void Describe(Fields& fields) override;
  void OnObjectInited() override;

 private:
  Handle<PathRoad> path;
};

class Boss_DestroyedEndRoad : public Component {
 public:
  void OnCreate() override;
};

}  // namespace tg
