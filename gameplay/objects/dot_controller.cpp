/*
 * Gives pickups their shared behaviour: tint, Magnet pull, reward and burst. OnUpdate refreshes
 * the tint on a timer, while OnFixedUpdate either moves the pickup towards targetTransform or,
 * under the Magnet, checks whether the player is near enough to become that target.
 * AplyRewardAndRemove credits the data manager and then removes the pickup, which leads to
 * OnRemove and its effect. Derived kinds that override OnAwake, OnReset or OnUpdate have to call
 * these versions to keep that behaviour.
 */
#include "gameplay/objects/dot_controller.h"

#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/math/lerp.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/template_parts.h"

namespace game {

namespace {
constexpr float kMagnetTiles = 2.5f;
constexpr float kMagnetPull = 0.3f;  // of the way to the player per physics step
}  // namespace

void DotController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  // Squared, so the distance test needs no root: with a tile of 1 it is 2.5 * 2.5 = 6.25.
  magnetSqrRadius = tileSize * kMagnetTiles * tileSize * kMagnetTiles;
}

void DotController::OnReset() {
  targetTransform = nullptr;
  updateColorTimer = updateColorTimeout;
  UpdateColor();
}

void DotController::OnUpdate() {
  updateColorTimer -= deltaTime();
  if (updateColorTimer <= 0) {
    updateColorTimer += updateColorTimeout;
    UpdateColor();
  }
}

void DotController::UpdateColor() {
  if (sr) sr->setColor(gc->dotColor());
}

void DotController::OnFixedUpdate() {
  // Once caught, the pickup follows even if the Magnet runs out. Each step leaves 0.7 of the gap,
  // so after three steps towards a still player 0.343 of it remains.
  if (engine::GameObject* target = targetTransform.get()) {
    transform().setPosition(
        engine::Lerp(transform().position(), target->transform().position(), kMagnetPull));
  } else if (followsMagnet() && playerTransform && gc->IsPowerupActive(Powerup::Magnet)) {
    const engine::Vec2 offset = playerPosition() - transform().position();
    if (offset.x * offset.x + offset.y * offset.y <= magnetSqrRadius) targetTransform = playerTransform;
  }
}

void DotController::AplyReward() {
  DataManager& dm = *DataManager::Instance();
  // additionalScoreValue is added unmultiplied: short of any limit, a score of 100 with a
  // multiplier of 2 and an extra 5 becomes 107.
  dm.setCurrentScore(LimitedSum(LimitedSum(dm.currentScore(), gc->scoreMultiplier), additionalScoreValue));
  if (coinsValue > 0)
    dm.setCoinsCount(LimitedSum(dm.coinsCount(), LimitedProduct(gc->coinMultiplier, coinsValue)));
}

void DotController::AplyRewardAndRemove() {
  AplyReward();
  RemoveWithEffect(true);
}

void DotController::OnRemove(bool addEffect) {
  targetTransform = nullptr;
  if (!addEffect || !destroyEffectTemplate || !gc) return;
  engine::GameObject& effect = GameObjectsPool::Instance()->GetGameObjectFromPool(*destroyEffectTemplate);
  effect.transform().SetParent(transform().parent(), false);
  effect.transform().setLocalPosition(transform().localPosition());
  // Reset comes before the colours below, so it cannot undo them.
  if (auto* base = effect.GetComponent<GameSuperObject>()) base->Reset();
  // A burst drawn as a picture (the ice's shards) breaks in the pickup's colour of the moment.
  if (auto* picture = effect.GetComponent<engine::SpriteRenderer>(); picture && sr)
    picture->setColor(sr->color());
  if (auto* particles = effect.GetComponent<engine::ParticleEmitter>()) {
    particles->colorOverLifetime.color = {gc->yellowColor, gc->activeColor()};
    particles->colorOverLifetime.alpha = {1, 1};
  }
}

void DotController::ShowFrame(const std::vector<engine::Sprite>& frames, int index) {
  if (sr && !frames.empty()) sr->setSprite(frames[static_cast<std::size_t>(index) % frames.size()]);
}

void BuildDotTemplate(engine::GameObject& root) {
  NameTile(root, "dot", "dot");
  AddTileSprite(root, MazeSprite("dot"), kPickupOrder);
  AddTileCollider(root, 0, 0.5f);
  root.AddComponent<DotController>().destroyEffectTemplate = engine::Template(&BuildDotPickEffectTemplate);
}

}  // namespace game
