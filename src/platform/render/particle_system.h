#pragma once

#include <vector>

#include "platform/render/ramp.h"
#include "platform/render/renderer.h"

namespace tg {

/// Sends out small sprites that fly, change and fade. It plays whenever it is enabled, unless told
/// otherwise. Lengths are in the object's own units; a pair of numbers is a range to draw from.
/// docs/effects.md lists the fields.
class ParticleSystem : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void OnAnimate() override;
  void Draw(Painter& painter) override;

  /// Starts emitting from the beginning. The burst comes with the next step, so the object may
  /// still be placed and the fields below changed.
  void Play();
  /// Stops emitting; the particles that are out live on.
  void Stop() { emitting = false; }
  void Clear();

  bool IsPlaying() const { return playing; }
  int Count() const { return particles.size(); }

  /// Raised when it has stopped emitting and its last particle is gone.
  Signal<> onStopped;

  int burst = 0;       ///< Particles at the start of each round.
  float rate = 0;      ///< Particles a second.
  float duration = 0;  ///< Of one round.
  Vec2 drift{0};       ///< A velocity that all particles share.
  float pace = 1;      ///< Multiplies every particle's velocity.

 private:
  struct Particle {
    Vec2 source;  ///< Where in the world the emitter was.
    Vec2 position, velocity;
    float age, lifetime, size, angle, spin, floor;
    const Sprite* sprite;
  };

  void Simulate(float step);
  void EmitFor(float step);
  void Emit(Vec2 source);

  std::vector<const Sprite*> sprites;
  bool loop = false, playOnEnable = true, prewarm = false, hideWhenDone = false;
  bool attached = false, alongVelocity = false;
  Time time = Time::game;
  float delay = 0, ratePerUnit = 0, radius = 0, squash = 1, gravity = 0, drag = 0;
  std::optional<float> bounce;
  Vec2 area{0}, lifetime{1}, speed{0}, direction{0, 360}, size{1}, angle{0}, spin{0};
  Ramp<float> sizes{{1}};
  Ramp<Color> colors{{kWhite}};

  std::vector<Particle> particles;
  bool playing = false, emitting = false, burstDue = false;
  float elapsed = 0, owed = 0;
  std::optional<Vec2> lastPlace;
};

}  // namespace tg
