/*
 * Combines four factors into the clock's scale, applied anew after each change.
 */
#include "foundation/time/time_game.h"

#include "foundation/events/event_dispatcher.h"
#include "platform/scene/scene.h"

namespace tg {

void TimeGame::Init() {
  Scene::Unloaded().AddForever([] {
    SetTimeScalePauseGame(1);
    SetTimeScaleAds(1);
    SetTimeTutorial(1);
    SetTimeSpeedGame(1);
  });
}

void TimeGame::SetTimeScalePauseGame(float value) {
  Get().timeScalePauseGame = value;
  Reload();
}

void TimeGame::SetTimeScaleAds(float value) {
  Get().timeScaleAds = value;
  Reload();
}

void TimeGame::SetTimeTutorial(float value) {
  Get().timeTutorial = value;
  Reload();
}

void TimeGame::SetTimeSpeedGame(float value) {
  Get().timeSpeedGame = value;
  // Posted without comparing values, so each scene unload posts it too, with 1.
  EventDispatcher::PostEvent(EventID::SpeedGameChanged, value);
  Reload();
}

void TimeGame::Reload() {
  // A pause of 0 with speed 2 gives 0; the 2 returns once the pause is 1.
  Clock::SetScale(TimeScalePauseGame() * TimeScaleAds() * TimeTutorial() * TimeSpeedGame());
}

}  // namespace tg
