#pragma once

#include "platform/scene/actions.h"

namespace tg {

/// The burst of coins from a beaten enemy or a broken obstacle.
class GoldDrop : public Component {
 public:
  /// Takes one from the scene's pool and bursts it at `position`.
  static void Burst(Vec3 position, int coins);

  /// From 1 to 10 coins show.
  void SetGold(int coins);
};

/// Runs all particle systems of its object for a given time.
class ParticleTimer : public Component {
 public:
  static void Attack(Object& object, float time) {
    object.GetOrAdd<ParticleTimer>().SetTimeParticle(time);
  }

  void SetTimeParticle(float time);
};

/// Calls actions when the particle system of its object has played out.
class ParticleStopCallback : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("onStopped", onStopped); }
  void OnCreate() override;

 private:
  Actions onStopped;
};

/// Snow that drifts with the wind and thickens as it rises. It falls only in a battle.
class Snow : public Component {
 public:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Blow(float wind);
};

}  // namespace tg
