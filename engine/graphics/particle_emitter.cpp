/*
 * Simulates and draws square particles that stay in the object's own space until Draw maps them to
 * the world. Enabling reseeds the random numbers and may call Play, which puts the burst into
 * owed_. Each Update ages and moves the living particles first, then asks Due how many new ones
 * the time brings and lets Emit make them.
 */
#include "engine/graphics/particle_emitter.h"

#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t kSeedSpread = 2654435761;  // neighbouring seeds would give like first draws

}  // namespace

ParticleEmitter::ParticleEmitter(const ParticleEmitter& original)
    : Drawable(original),
      playOnEnable(original.playOnEnable),
      burst(original.burst),
      rate(original.rate),
      duration(original.duration),
      maxParticles(original.maxParticles),
      area(original.area),
      lifetime(original.lifetime),
      speed(original.speed),
      direction(original.direction),
      gravity(original.gravity),
      sprite(original.sprite),
      size(original.size),
      colorOverLifetime(original.colorOverLifetime),
      particles_(original.particles_),
      random_(original.random_),
      emitting_(original.emitting_),
      owed_(original.owed_),
      elapsed_(original.elapsed_) {
  // Copying a vector does not carry over its spare capacity, so the room is reserved anew.
  particles_.reserve(Room());
}

std::size_t ParticleEmitter::Room() const {
  // A burst of 10 and a rate of 20 with lifetimes up to 2 give 10 + 40 + 1 = 51, unless
  // maxParticles is lower.
  const float most = static_cast<float>(burst) + std::ceil(rate * lifetime.max) + 1;
  return static_cast<std::size_t>(std::max(std::min(most, static_cast<float>(maxParticles)), 0.0f));
}

void ParticleEmitter::Play() {
  if (emitting_) return;
  emitting_ = true;
  owed_ = static_cast<float>(burst);
  elapsed_ = 0;
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  random_.seed(static_cast<std::uint32_t>(enableNumber()) * kSeedSpread);
  particles_.reserve(Room());
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

void ParticleEmitter::Update() {
  const float seconds = deltaTime();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Comes before emitting, so that expired particles no longer count towards maxParticles.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!emitting_) return;
  // Due has already taken these off owed_, so what maxParticles holds back is dropped, not made up
  // later.
  for (int due = Due(seconds); due > 0 && particleCount() < maxParticles; --due) Emit();
}

void ParticleEmitter::Draw(const View& view, DrawList& list) const {
  for (const Particle& particle : particles_) {
    const Rect square{particle.position.x - size / 2, particle.position.y - size / 2, size, size};
    list.AddShape(view.ToScreen(MapRect(transform().localToWorld(), square)),
                  colorOverLifetime.At(particle.age / particle.lifetime), sprite.texture, sprite.rect);
  }
}

int ParticleEmitter::Due(float seconds) {
  // The last step is cut to the time left: with a duration of 1 and 0.95 elapsed, a step of 0.1
  // counts as 0.05. Update still emits what this step returns.
  if (duration > 0 && elapsed_ + seconds >= duration) {
    seconds = duration - elapsed_;
    Stop();
  }
  elapsed_ += seconds;
  owed_ += rate * seconds;
  // The fraction waits for the next frame: 30 per second over 0.05 seconds owe 1.5, so one comes
  // now and 0.5 stays.
  const float whole = std::floor(owed_);
  owed_ -= whole;
  return static_cast<int>(whole);
}

void ParticleEmitter::Emit() {
  const Vec2 position{Pick({-area.x / 2, area.x / 2}), Pick({-area.y / 2, area.y / 2})};
  const Vec2 heading = Affine::FromPose({}, Pick(direction)).xAxis;
  particles_.push_back({position, heading * Pick(speed), 0, Pick(lifetime)});
}

float ParticleEmitter::Pick(Range range) {
  return Lerp(range.min, range.max, static_cast<float>(random_()) / static_cast<float>(random_.max()));
}

}  // namespace engine
