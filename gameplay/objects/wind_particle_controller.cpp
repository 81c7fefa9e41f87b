/*
 * Animates a streak in fixed steps between one reset and its removal. OnReset draws a random
 * target length and zeroes the alpha; OnFixedUpdate then grows the streak until it reaches that
 * length, flips scaleDirection to -1 and lets length and alpha fall while the drift goes on.
 */
#include "gameplay/objects/wind_particle_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/sprites.h"
#include "engine/services/random.h"

namespace game {
namespace {

constexpr float kStretchRate = 80;  // pixels of length a second
constexpr float kFadeIn = 3;
constexpr float kFadeOut = 2;
constexpr float kMaxAlpha = 0.5f;
constexpr int kWindOrder = -5;

}  // namespace

void WindParticleController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
}

void WindParticleController::OnReset() {
  pColor = (gc ? gc->wallColor() : engine::Color::White()).WithAlpha(0);
  pScale = {1, 1};
  scaleDirection = 1;
  scaleMax = engine::Service<engine::Random>().Range(10.0f, 20.0f);
  transform().setLocalScale(pScale);
  if (sr) sr->setColor(pColor);
}

void WindParticleController::OnFixedUpdate() {
  const float dt = engine::Service<engine::Time>().fixedDeltaTime();
  pScale.y += dt * scaleDirection * kStretchRate;
  if (scaleDirection > 0 && pScale.y >= scaleMax) scaleDirection = -1;
  // A short streak can run out of length before its alpha is spent; without the clamp its scale
  // would go negative and it would grow again, mirrored.
  pScale.y = std::max(pScale.y, 0.0f);
  if (scaleDirection > 0) {
    pColor.a = std::min(pColor.a + kFadeIn * dt, kMaxAlpha);
  } else {
    pColor.a = std::max(pColor.a - kFadeOut * dt, 0.0f);
  }
  transform().setLocalScale(pScale);
  transform().setLocalPosition(transform().localPosition() + engine::Vec2{0, dt * speed * directionY});
  if (sr) sr->setColor(pColor);
  // The alpha decides the end, not the length: from the full 0.5 it takes 0.25 s at 2 a second.
  if (scaleDirection < 0 && pColor.a <= 0) RemoveWithEffect(false);
}

void BuildWindParticleTemplate(engine::GameObject& root) {
  root.setName("wind streak");
  engine::Sprite pixel = engine::LoadSprite("Sprites/Run/wind_streak");
  root.AddComponent<engine::SpriteRenderer>(pixel).setSortingOrder(kWindOrder);
  root.AddComponent<WindParticleController>();
}

}  // namespace game
