/*
 * Moves, emits and draws short-lived sprites. `Play` only sets flags and clocks; the next
 * `OnAnimate` steps the particles that are out, drops the expired ones and then emits new ones,
 * which therefore start at age 0. Emission ends with `Stop` or after a round that does not loop,
 * but the system counts as playing until its last particle is gone. A particle keeps its position
 * relative to the place it was emitted from, and drawing decides whether that place or the
 * object's present one is used.
 */
#include "platform/render/particle_system.h"

#include "platform/scene/random.h"

namespace tg {
namespace {

constexpr size_t kMostParticles = 600;

float Within(Vec2 range) { return CosmeticRandom().Float(range.x, range.y); }

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  if (const auto given = fields.Take("sprite")) {
    for (const Value& name : given->OneOrMany()) sprites.push_back(name.As<const Sprite*>());
  }
  fields.Check(!sprites.empty(), "'sprite' is missing");
  fields.Optional("burst", burst);
  fields.Optional("rate", rate);
  fields.Optional("ratePerUnit", ratePerUnit);
  fields.Optional("duration", duration);
  fields.Optional("delay", delay);
  fields.Optional("loop", loop);
  fields.Optional("prewarm", prewarm);
  fields.Optional("playOnEnable", playOnEnable);
  fields.Optional("hideWhenDone", hideWhenDone);
  fields.Optional("time", time);
  fields.Optional("attached", attached);
  fields.Optional("radius", radius);
  fields.Optional("area", area);
  fields.Optional("squash", squash);
  fields.Optional("lifetime", lifetime);
  fields.Optional("speed", speed);
  fields.Optional("direction", direction);
  fields.Optional("drift", drift);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("bounce", bounce);
  fields.Optional("size", size);
  fields.Optional("sizes", sizes);
  fields.Optional("angle", angle);
  fields.Optional("spin", spin);
  fields.Optional("alongVelocity", alongVelocity);
  fields.Optional("colors", colors);
  // `Draw` divides a particle's age by its lifetime, so both ends of the range must be above zero.
  fields.Check(lifetime.x > 0 && lifetime.y > 0, "particles need a lifetime");
  fields.Action("Play", this, &ParticleSystem::Play);
  fields.Action("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleSystem::Play() {
  playing = emitting = burstDue = true;
  elapsed = -delay;
  owed = 0;
  // Without a last place, the first step owes nothing for distance moved since an earlier run, and
  // `OnAnimate` knows that prewarming is still due.
  lastPlace.reset();
}

void ParticleSystem::Clear() {
  particles.clear();
  playing = emitting = false;
}

void ParticleSystem::OnAnimate() {
  if (!playing) return;
  if (prewarm && !lastPlace) {
    for (float t = 0; t < lifetime.y; t += Clock::kLongestStep) Simulate(Clock::kLongestStep);
  }
  Simulate(Clock::Step(time));
  if (emitting || !particles.empty()) return;
  // Cleared before the signal, so that a listener may call `Play` again; the check below then
  // leaves the object active.
  playing = false;
  onStopped();
  if (hideWhenDone && !playing) Owner().SetActive(false);
}

void ParticleSystem::Simulate(float step) {
  // Held at zero, since a drag times step above 1 would otherwise turn the velocity round.
  const float slowing = std::max(0.f, 1 - drag * step);
  for (Particle& particle : particles) {
    particle.age += step;
    particle.velocity = (particle.velocity - Vec2(0, gravity * step)) * slowing;
    particle.position += (particle.velocity + drift) * (pace * step);
    particle.angle += particle.spin * step;
    // The floor is the height at which the particle began. Only a falling one bounces: with a
    // bounce of 0.5, a velocity of (4, -6) becomes (2, 3).
    if (bounce && particle.position.y < particle.floor && particle.velocity.y < 0) {
      particle.position.y = particle.floor;
      particle.velocity *= Vec2(*bounce, -*bounce);
      particle.spin *= *bounce;
    }
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting) EmitFor(step);
}

void ParticleSystem::EmitFor(float step) {
  const Vec2 place = Position(), from = lastPlace.value_or(place);
  // Kept up to date during the delay too, so that distance covered while waiting is not paid out
  // in particles afterwards.
  lastPlace = place;
  elapsed += step;
  if (elapsed < 0) return;

  for (int i = std::exchange(burstDue, false) ? burst : 0; i > 0; --i) Emit(place);
  // The fraction is carried to the next step: a rate of 25 over 0.1 seconds owes 2.5, so two go
  // out, halfway along the path and at its end, and 0.5 remains.
  owed += rate * step + ratePerUnit * glm::distance(from, place);
  const int count = static_cast<int>(owed);
  owed -= count;
  for (int i = 1; i <= count; ++i) Emit(glm::mix(from, place, static_cast<float>(i) / count));

  if (elapsed < duration) return;
  emitting = loop;
  // A duration of 0 ends the round at every step; a looping system then keeps its rate going but
  // gives its burst only once.
  burstDue = duration > 0;
  elapsed = 0;
}

void ParticleSystem::Emit(Vec2 source) {
  // Particles over the limit are lost, not put off: `EmitFor` has already taken them from what is
  // owed.
  if (particles.size() >= kMostParticles) return;
  RandomStream& random = CosmeticRandom();
  const Vec2 flatten(1, squash);
  // The squash flattens the circle, and the velocity below, but not the rectangle of `area`.
  const Vec2 position = random.InCircle(radius) * flatten +
                        Vec2{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)} * area;
  const float heading = glm::radians(Within(direction));
  particles.push_back({
      .source = source,
      .position = position,
      .velocity = Vec2(std::cos(heading), std::sin(heading)) * flatten * Within(speed),
      .age = 0,
      .lifetime = Within(lifetime),
      .size = Within(size),
      .angle = Within(angle),
      .spin = Within(spin),
      .floor = position.y,
      .sprite = sprites[random.Int(0, sprites.size())],
  });
}

void ParticleSystem::Draw(Painter& painter) {
  const Vec2 here = painter.state.transform.origin;
  Look shade = look;
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    const Vec2 heading = particle.velocity + drift;
    const float turn =
        particle.angle + (alongVelocity ? glm::degrees(std::atan2(heading.y, heading.x)) : 0);
    const Vec2 scale(particle.size * sizes.At(life) / kArtUnits);
    shade.color = look.color * colors.At(life);
    // Only the origin is swapped, so loose particles stay where they were emitted but still follow
    // the rest of the object's transform.
    painter.state.transform.origin = attached ? here : particle.source;
    painter.Draw(*particle.sprite, Affine::From(particle.position, turn, scale), shade);
  }
  painter.state.transform.origin = here;
}

}  // namespace tg
