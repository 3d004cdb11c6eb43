/*
 * Draws the battle's readouts and runs its speed button. The four UIDisplay classes only build a
 * text in Setup, from singletons that must exist by then. The other classes subscribe in OnStart
 * and redraw from the value that the event carries.
 */
#include "screens/hud/battle_displays.h"

#include "battle/controller/game_play_data.h"
#include "battle/map/wind_manager.h"
#include "battle/waves/game_play_spawn_enemies.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/localisation/language.h"
#include "foundation/time/time_game.h"
#include "platform/scene/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tg {

void GoldDisplay::Setup() { Show(std::to_string(GamePlay_Data::Instance()->Gold())); }

void HealthDisplay::Setup() { Show(std::to_string(GamePlay_Data::Instance()->Health())); }

void EnemiesCountDisplay::Setup() {
  const GamePlay_SpawnEnemies& waves = *GamePlay_SpawnEnemies::Instance();
  // With a maximum of 20 and EnemiesInWave() at 5, this shows 15/20.
  Show(fmt::format("{}/{}", waves.MaxEnemiesInWave() - waves.EnemiesInWave(),
                   waves.MaxEnemiesInWave()));
}

void WaveDisplay::Setup() {
  const GamePlay_SpawnEnemies& waves = *GamePlay_SpawnEnemies::Instance();
  // Out of 10 waves, wave 9 shows as 9/10, while wave 10 shows the text for the last wave.
  Show(waves.Wave() < waves.MaxWave() ? fmt::format("{}/{}", waves.Wave(), waves.MaxWave())
                                      : ToLanguage("last_wave"));
}

void WaveNotification::Describe(Fields& fields) { fields.Required("waveText", waveText); }

void WaveNotification::OnStart() {
  // Hidden until a wave is announced. The handler has to reach the object while it is inactive,
  // since it is what switches it on.
  Owner().SetActive(false);
  EventDispatcher::AddEvent<std::pair<int, int>>(EventID::WaveChanged, this,
                                                 [this](auto value) { OnWaveChanged(value); });
}

void WaveNotification::OnWaveChanged(std::pair<int, int> value) {
  const auto [wave, waves] = value;
  Owner().SetActive(true);
  waveText->SetText(wave < waves ? fmt::format("{} {}", ToLanguage("wave"), wave)
                                 : ToLanguage("last_wave"));
}

void WindDisplay::Describe(Fields& fields) {
  fields.Required("right", right);
  fields.Required("left", left);
  fields.Required("intensityText", intensityText);
}

void WindDisplay::OnStart() {
  const WindManager* wind = WindManager::Instance();
  // Without a wind manager the gauge hides and never subscribes.
  if (!wind) return Owner().SetActive(false);
  max = wind->maxIntensity;
  // The event brings later values only, so the starting one is read here.
  SetIntensity(wind->Intensity());
  EventDispatcher::AddEvent<float>(EventID::WindChanged, this,
                                   [this](float value) { SetIntensity(value); });
}

void WindDisplay::OnFrame() {
  // The sign picks the side. With an intensity of -0.5, a max of 1 and a jitter of 1.1 the share
  // is -0.55: left fills to 0.55 and right is clamped to 0. At full strength the jitter can pass
  // 1, which the clamp cuts off.
  const float share = intensity * CosmeticRandom().Float(0.9f, 1.1f) / max;
  right->fill = std::clamp(share, 0.f, 1.f);
  left->fill = std::clamp(-share, 0.f, 1.f);
}

void WindDisplay::SetIntensity(float value) {
  intensity = value;
  // The text shows ten times the intensity and does not flicker: 0.25 reads 2.5.
  intensityText->SetText(fmt::format("{:.1f}", value * 10));
}

void ButtonSpeedGame::Describe(Fields& fields) {
  fields.Required("speedText", speedText);
  fields.Optional("speeds", speeds);
  // OnStart reads the first speed and Select divides by the number of speeds, so an empty list
  // cannot be allowed.
  fields.Check(!speeds.empty(), "there must be a speed");
  fields.Action("Select", this, &ButtonSpeedGame::Select);
}

void ButtonSpeedGame::OnStart() {
  EventDispatcher::AddEvent<float>(EventID::SpeedGameChanged, this, [this](float speed) {
    speedText->SetText(fmt::format("x{}", speed));
  });
  // Comes after the subscription, so that an event raised by this call reaches the label.
  SetSpeedIndexCurrent(0);
}

void ButtonSpeedGame::SetSpeedIndexCurrent(int value) {
  index = value;
  TimeGame::SetTimeSpeedGame(speeds[index]);
}

}  // namespace tg
