/*
 * Builds the templates for short-lived effects and places pooled copies of them. The enemy burst
 * is a particle emitter without pictures, while the wall hit and the cannon shot are three-frame
 * sprite strips. PlaceEffect works for both kinds: it puts a reused object back in a known state,
 * colours it if it has an emitter, and then resets it.
 */
#include "gameplay/objects/hazard_effects.h"

#include "engine/graphics/particle_emitter.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/template_parts.h"

namespace game {

namespace {

engine::ParticleEmitter& AddBurst(engine::GameObject& root, int count, float speed) {
  auto& sparks = root.AddComponent<engine::ParticleEmitter>();
  // Being enabled must not fire the sparks, because PlaceEffect sets the colours after taking the
  // object from the pool.
  sparks.playOnEnable = false;
  sparks.burst = count;
  sparks.duration = 0.01f;
  sparks.lifetime = {0.25f, 0.45f};
  sparks.speed = {speed * 0.4f, speed};
  sparks.size = 0.02f;
  sparks.setSortingOrder(kEffectOrder);
  return sparks;
}

}  // namespace

void BuildEnemyBurstTemplate(engine::GameObject& root) {
  root.setName("eEnemyDestroy");
  AddBurst(root, 14, 0.6f);
  // Matches the upper spark lifetime in AddBurst, so the two values belong together.
  root.AddComponent<SpriteEffect>().destroyTimeAfterStart = 0.45f;
}

void BuildWallHitEffectTemplate(engine::GameObject& root) {
  root.setName("eBulletWall");
  AddTileSprite(root, {}, kEffectOrder);
  root.AddComponent<SpriteEffect>().sprites = MazeStrip("bullet_hit", 3);
}

void BuildShotEffectTemplate(engine::GameObject& root) {
  root.setName("eCannonShot");
  AddTileSprite(root, {}, kEffectOrder);
  root.AddComponent<SpriteEffect>().sprites = MazeStrip("cannon_shot", 3);
}

engine::GameObject* PlaceEffect(const engine::GameObject* effectTemplate, engine::Transform* parent,
                                engine::Vec2 position, engine::Color from, engine::Color to) {
  if (!effectTemplate) return nullptr;
  engine::GameObject& effect = GameObjectsPool::Instance()->GetGameObjectFromPool(*effectTemplate);
  effect.transform().SetParent(parent, false);
  effect.transform().setPosition(position);
  // A pooled effect may still carry the turn its last caller gave it.
  effect.transform().setLocalScale({1, 1});
  effect.transform().setLocalRotation(0);
  if (auto* sparks = effect.GetComponent<engine::ParticleEmitter>()) {
    sparks->colorOverLifetime.color = {from, to};
    sparks->colorOverLifetime.alpha = {1, 1};
  }
  if (auto* base = effect.GetComponent<GameSuperObject>()) base->Reset();
  return &effect;
}

}  // namespace game
