#include "gameplay/objects/sprite_effect.h"

#include "gameplay/objects/template_parts.h"

namespace game {

void SpriteEffect::OnReset() {
  age_ = 0;
  if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && !sprites.empty()) {
    renderer->sprite = sprites.front();
  }
}

void SpriteEffect::OnUpdate() {
  age_ += deltaTime();
  const float length = sprites.empty() ? lifetime : updateSpriteTimeout * static_cast<float>(sprites.size());
  if (age_ >= length) {
    RemoveWithEffect(false);
    return;
  }
  if (auto* renderer = GetComponent<engine::SpriteRenderer>(); renderer && !sprites.empty()) {
    renderer->sprite = sprites[static_cast<std::size_t>(age_ / updateSpriteTimeout)];
  }
}

namespace {

// A burst of square sparks that take their colours from the pickup that made them.
void AddSparks(engine::GameObject& root, int count, float speed) {
  auto& sparks = root.AddComponent<engine::ParticleEmitter>();
  sparks.playOnEnable = false;
  sparks.burst = count;
  sparks.duration = 0.01f;
  sparks.lifetime = {0.2f, 0.35f};
  sparks.speed = {speed * 0.5f, speed};
  sparks.size = 0.02f;
  sparks.sortingOrder = kEffectOrder;
}

}  // namespace

void BuildDotPickEffectTemplate(engine::GameObject& root) {
  root.setName("eDotPick");
  AddSparks(root, 6, 0.4f);
  root.AddComponent<SpriteEffect>().lifetime = 0.35f;
}

void BuildCoinPickEffectTemplate(engine::GameObject& root) {
  root.setName("eCoinPick");
  AddSparks(root, 10, 0.5f);
  root.AddComponent<SpriteEffect>().lifetime = 0.35f;
}

void BuildIceDestroyEffectTemplate(engine::GameObject& root) {
  root.setName("eIceDestroy");
  AddTileSprite(root, {}, kEffectOrder);
  root.AddComponent<SpriteEffect>().sprites = MazeStrip("ice_shards", 4);
}

void BuildPowerupPickEffectTemplate(engine::GameObject& root) {
  root.setName("ePowerupPick");
  AddSparks(root, 16, 0.6f);
  root.AddComponent<SpriteEffect>().lifetime = 0.35f;
}

void BuildPowerupPulseTemplate(engine::GameObject& root) {
  root.setName("ePowerup");
  AddSparks(root, 8, 0.2f);
  root.AddComponent<SpriteEffect>().lifetime = 0.8f;
}

void BuildCreateBrickEffectTemplate(engine::GameObject& root) {
  root.setName("eCreateBrick");
  AddTileSprite(root, MazeSprite("close_brick"), kEffectOrder);
  root.AddComponent<SpriteEffect>().lifetime = 0.2f;
}

}  // namespace game
