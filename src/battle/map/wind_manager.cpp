/*
 * Lets the wind drift for as long as the map runs: after a calm start it moves to a random
 * strength, holds it for a while and picks another. Each change goes through `SetIntensity`, which
 * posts it as an event.
 */
#include "battle/map/wind_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "platform/scene/random.h"

namespace tg {
namespace {

constexpr float kCalmSeconds = 5;
constexpr float kChangePerSecond = 0.5f;
constexpr float kShortestHold = 20, kLongestHold = 30;

}  // namespace

void WindManager::SetIntensity(float value) {
  intensity = value;
  EventDispatcher::PostEvent(EventID::WindChanged, value);
}

Routine WindManager::IEBlow() {
  co_await Seconds(kCalmSeconds);
  while (true) {
    // With the default maximum, a full turn from -0.5 to 0.5 takes two seconds.
    const float target = Random().Float(-1, 1) * maxIntensity;
    AudioManager::PlaySoundStatic("wind");
    while (intensity != target) {
      SetIntensity(MoveTowards(intensity, target, kChangePerSecond * Clock::Step()));
      co_await NextFrame();
    }
    co_await Seconds(Random().Float(kShortestHold, kLongestHold));
  }
}

}  // namespace tg
