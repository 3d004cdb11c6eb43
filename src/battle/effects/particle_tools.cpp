/*
 * Starts and tunes particle systems for coin bursts, timed effects, actions at the end of play,
 * and snow. Snow reads the wind once at its start and then follows the WindChanged event.
 */
#include "battle/effects/particle_tools.h"

#include "battle/map/wind_manager.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/pool/object_storage.h"
#include "foundation/pool/pooling_manager.h"
#include "foundation/ui/loading_manager.h"
#include "platform/render/particle_system.h"

namespace tg {
namespace {

constexpr int kMostCoins = 10;

}  // namespace

void GoldDrop::Burst(Vec3 position, int coins) {
  PoolingManager::Take<GoldDrop>(ObjectStorage::GetObject("GoldDrop"), position).SetGold(coins);
}

void GoldDrop::SetGold(int coins) {
  ParticleSystem& particle = *Owner().RequireInChildren<ParticleSystem>();
  // A reward of 0 still shows one coin, and one of 25 shows ten.
  particle.burst = std::clamp(coins, 1, kMostCoins);
  particle.Play();
}

void ParticleTimer::SetTimeParticle(float time) {
  for (ParticleSystem* particles : Owner().AllInChildren<ParticleSystem>()) {
    // The duration is set before Play so that the run started here uses it.
    particles->duration = time;
    particles->Play();
  }
}

void ParticleStopCallback::OnCreate() {
  Require<ParticleSystem>()->onStopped.Add(this, [this] { onStopped(); });
}

void Snow::OnCreate() {
  if (LoadingManager::SceneCurrent() != SceneName::Play) Owner().SetActive(false);
}

void Snow::OnStart() {
  // The event tells only of changes, so the present wind is fetched here; without a WindManager it
  // counts as 0.
  Blow(WindManager::Instance() ? WindManager::Instance()->Intensity() : 0);
  EventDispatcher::AddEvent<float>(EventID::WindChanged, this, [this](float wind) { Blow(wind); });
}

void Snow::Blow(float wind) {
  Owner().ForEachInActiveChildren<ParticleSystem>([wind](ParticleSystem& flakes) {
    // Drift keeps the wind's sign, while pace and rate use its strength: a wind of -0.5 gives a
    // drift of -5, a pace of 1.5 and a rate of 60.
    flakes.drift.x = 10 * wind;
    flakes.pace = 1 + std::abs(wind);
    flakes.rate = 10 + 100 * std::abs(wind);
  });
}

}  // namespace tg
