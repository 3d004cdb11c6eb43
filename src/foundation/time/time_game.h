#pragma once

#include "platform/base/per_run.h"

namespace tg {

/// Owns the time scale. It is the product of four factors, one for each thing that slows or stops
/// the game, so that none of them can undo another's pause.
class TimeGame {
 public:
  /// Start-up hook: every change of scene sets all four back to 1.
  static void Init();

  static float TimeScalePauseGame() { return Get().timeScalePauseGame; }
  static float TimeScaleAds() { return Get().timeScaleAds; }
  static float TimeTutorial() { return Get().timeTutorial; }
  static float TimeSpeedGame() { return Get().timeSpeedGame; }

  static void SetTimeScalePauseGame(float value);
  static void SetTimeScaleAds(float value);
  static void SetTimeTutorial(float value);
  static void SetTimeSpeedGame(float value);

  static void Reload();

 private:
  static TimeGame& Get() { return PerRun<TimeGame>(); }

  float timeScalePauseGame = 1, timeScaleAds = 1, timeTutorial = 1, timeSpeedGame = 1;
};

}  // namespace tg
