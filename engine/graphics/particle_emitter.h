#pragma once

#include <random>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/gradient.h"
#include "engine/graphics/sprite.h"

namespace engine {

// Emits square particles in scaled time. They live in the object's own space, so they move, turn and mirror
// with it, and they vanish when it is disabled. Lengths are world units, times seconds.
class ParticleEmitter : public Drawable {
 public:
  // A value drawn anew for each particle.
  struct Range {
    float min = 0;
    float max = 0;
  };

  ParticleEmitter() = default;
  // A copy has room for its particles at once, so that a pooled emitter allocates nothing when first enabled.
  // Every field is copied.
  ParticleEmitter(const ParticleEmitter& original);

  // Starts emitting, with the burst in the next Update. Does nothing while emitting.
  void Play();
  // Ends the emitting; the particles live on.
  void Stop() { emitting_ = false; }
  // Removes the particles.
  void Clear() { particles_.clear(); }

  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  bool playOnEnable = true;
  int burst = 0;       // particles at the start
  float rate = 0;      // particles per second from then on
  float duration = 0;  // of the emitting; 0: until stopped
  int maxParticles = 256;

  Vec2 area;  // the size of the box around the object in which particles appear
  Range lifetime{1, 1};
  Range speed;
  Range direction{0, 360};  // degrees counter-clockwise from the x axis
  Vec2 gravity;

  Sprite sprite;  // none: plain colour
  float size = 0.01f;
  Gradient colorOverLifetime;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float lifetime;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool IsSeen(const View& /*view*/) const override { return !particles_.empty(); }
  void Draw(const View& view, DrawList& list) const override;

  // The most particles the settings keep alive at once.
  std::size_t Room() const;
  // How many particles so many more seconds of emitting bring.
  int Due(float seconds);
  void Emit();
  float Pick(Range range);

  std::vector<Particle> particles_;
  std::minstd_rand random_;  // its own, so that looks never change the game's draws
  bool emitting_ = false;
  float owed_ = 0;  // particles
  float elapsed_ = 0;
};

}  // namespace engine
