#include "gameplay/objects/wind_controller.h"

#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/wind_particle_controller.h"

namespace game {
namespace {

constexpr float kStreakReach = 1.42f;  // how far ahead of the wind object a streak may start

}  // namespace

void WindController::setGenerationRate(float rate) {
  generationRate_ = rate;
  timeoutInit_ = 1 / rate;
}

void WindController::Start() {
  gc = RunContext::instance;
  timeout_ = 1 / generationRate_;
}

void WindController::Update() {
  if (!gc) gc = RunContext::instance;
  if (gc && gc->gamePaused) return;
  timeout_ -= deltaTime();
  // A long frame makes up for the streaks it missed.
  while (timeout_ < 0) {
    AddParticle();
    timeout_ += timeoutInit_;
  }
}

void WindController::AddParticle() {
  if (!particleTemplate) return;
  auto& random = engine::Service<engine::Random>();
  const float across = random.Range(-1.0f, 1.0f) * width_ / 2;
  // Streaks start on the side the wind comes from.
  const float along = directionY_ > 0 ? random.Range(-kStreakReach, 0.0f) : random.Range(0.0f, kStreakReach);
  engine::GameObject& streak = GameObjectsPool::Instance()->GetGameObjectFromPool(*particleTemplate);
  streak.transform().SetParent(&transform(), false);
  streak.transform().setLocalPosition({across, along});
  streak.transform().setLocalRotation(0);
  auto* particle = streak.GetComponent<WindParticleController>();
  if (!particle) return;
  particle->directionY = directionY_;
  particle->speed = speed_;
  particle->Reset();
}

void BuildWind(engine::GameObject& root) {
  root.setName("wind");
  auto& wind = root.AddComponent<WindController>();
  wind.particleTemplate = engine::Template(BuildWindParticleTemplate);
  root.SetActive(false);
}

}  // namespace game
