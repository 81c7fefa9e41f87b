/*
 * Runs one opening of a snake's line: its freeze state, the torn bricks and dust at its two edges,
 * and the burst left behind when it is removed. Edge effects are borrowed from the object pool,
 * parented to the opening and held in handles, and a set handle is what marks that edge as on. A
 * reset switches the body's sprite and collider off and nothing in this class switches them on;
 * removal reads the sprite to tell whether the body was showing. The functions at the end build
 * the templates for the opening and its effects.
 */
#include "gameplay/objects/snake_part_controller.h"

#include <utility>

#include "engine/graphics/particle_emitter.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/template_parts.h"

namespace game {

void SnakePartController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  bc = GetComponent<engine::BoxCollider>();
}

void SnakePartController::OnReset() {
  if (sr) sr->setEnabled(false);
  if (bc) bc->setEnabled(false);
  if (sr && gc) sr->setColor(gc->greenColor);
  RemoveEdgeEffects();
  // Lays the local x axis along the line, so that the edge effects, being children, can be placed
  // by side alone. For direction {0, -1} flip is -1 and the rotation 90: the mirrored axis lies on
  // the vertical.
  const float flip = direction.x != 0 ? direction.x : direction.y;
  transform().setLocalScale({flip, 1});
  transform().setLocalRotation(direction.x == 0 ? 90.0f : 0.0f);
  colorUpdateTimer = colorUpdateTimeout;
  frozen = gc && gc->IsPowerupActive(Powerup::Freeze);
}

// Acts only when the state changes, so the dust gets one Stop or Play per freeze or thaw and not
// one every frame.
void SnakePartController::CheckFreeze() {
  const bool now = gc->IsPowerupActive(Powerup::Freeze);
  if (now == frozen) return;
  // Set before UpdateEdgePictures, which reads it to hide or show the torn bricks.
  frozen = now;
  if (sr) sr->setColor(frozen ? gc->freezeColor : gc->greenColor);
  UpdateEdgePictures();
  for (engine::GameObject* dust : {leftParticleEffect.get(), rightParticleEffect.get()}) {
    auto* sparks = dust ? dust->GetComponent<engine::ParticleEmitter>() : nullptr;
    if (!sparks) continue;
    if (frozen) {
      sparks->Stop();
    } else {
      sparks->Play();
    }
  }
}

void SnakePartController::OnUpdate() {
  CheckFreeze();
  colorUpdateTimer -= deltaTime();
  // The wall's colour is polled at this interval, while a freeze is checked every frame and shows
  // at once.
  if (colorUpdateTimer <= 0) {
    colorUpdateTimer = colorUpdateTimeout;
    UpdateEdgePictures();
  }
}

void SnakePartController::UpdateEdgePictures() {
  if (!gc) return;
  if (engine::SpriteRenderer* left = leftSpriteEffectRenderer.get()) {
    left->setEnabled(!leftDustOnly_ && !frozen);
    if (!leftDustOnly_) left->setColor(gc->wallColor());
  }
  if (engine::SpriteRenderer* right = rightSpriteEffectRenderer.get()) {
    right->setEnabled(!frozen);
    right->setColor(gc->wallColor());
  }
}

// Null without a template. A pooled effect may still carry its last placing, so position, scale
// and rotation are all set anew. With a tileSize of 1, side 1 lands at x = -0.5 and side -1 at
// 0.5, mirrored, so one template serves both edges.
engine::GameObject* SnakePartController::AddEdgeEffect(
    const engine::Handle<engine::GameObject>& effectTemplate, float side) {
  if (!effectTemplate) return nullptr;
  engine::GameObject& effect = GameObjectsPool::Instance()->GetGameObjectFromPool(*effectTemplate);
  effect.transform().SetParent(&transform(), false);
  // The opening stands at its middle: the edges lie half a tile to either side.
  effect.transform().setLocalPosition({-side * tileSize / 2, 0});
  effect.transform().setLocalScale({side, 1});
  effect.transform().setLocalRotation(0);
  if (gc) {
    if (auto* dust = effect.GetComponent<engine::ParticleEmitter>()) {
      // The same colour at both ends of the life, with alpha running from 1 to 0: the grains only
      // fade. It is taken once here, whereas the pictures go on following the wall.
      dust->colorOverLifetime.color = {gc->activeColor(), gc->activeColor()};
      dust->colorOverLifetime.alpha = {1, 0};
    }
  }
  if (auto* base = effect.GetComponent<GameSuperObject>()) base->Reset();
  return &effect;
}

void SnakePartController::RemoveEdgeEffect(engine::Handle<engine::GameObject>& effect) {
  engine::GameObject* object = effect.get();
  // Cleared first, so that the edge counts as off even when the object is no longer ours to
  // remove.
  effect = nullptr;
  // One that has already gone back to the pool may be out again for someone else.
  if (!object || object->transform().parent() != &transform()) return;
  if (auto* base = object->GetComponent<GameSuperObject>()) base->RemoveWithEffect(false);
}

void SnakePartController::RemoveEdgeEffects() {
  RemoveEdgeEffect(leftSpriteEffect);
  RemoveEdgeEffect(leftParticleEffect);
  RemoveEdgeEffect(rightSpriteEffect);
  RemoveEdgeEffect(rightParticleEffect);
  leftSpriteEffectRenderer = rightSpriteEffectRenderer = nullptr;
  leftDustOnly_ = false;
}

// Can be called repeatedly: an edge already on takes nothing more from the pool. Called with
// (true, true), it attaches the picture hidden and starts the dust; a later (true, false) clears
// leftDustOnly_ and the picture appears, the dust running on. Another (true, true) after that does
// not hide it again.
void SnakePartController::ActivateLeftEffect(bool activate, bool particlesOnly) {
  if (activate && !leftSpriteEffect) {
    leftSpriteEffect = AddEdgeEffect(direction.x == 0 ? exitUpEffectTemplate : exitEffectTemplate, 1);
    leftSpriteEffectRenderer =
        leftSpriteEffect ? leftSpriteEffect->GetComponent<engine::SpriteRenderer>() : nullptr;
    leftDustOnly_ = particlesOnly;
  } else if (!activate && leftSpriteEffect) {
    RemoveEdgeEffect(leftSpriteEffect);
    leftSpriteEffectRenderer = nullptr;
  } else if (activate && !particlesOnly) {
    leftDustOnly_ = false;
  }
  // Gives a picture just attached its colour and visibility now, without waiting for the next
  // poll.
  UpdateEdgePictures();

  if (activate && !leftParticleEffect) {
    leftParticleEffect = AddEdgeEffect(wallDamageEffectTemplate, 1);
  } else if (!activate) {
    RemoveEdgeEffect(leftParticleEffect);
  }
}

// There is no warning stage at this edge, so the picture and the dust are asked for together.
void SnakePartController::ActivateRightEffect(bool activate) {
  if (activate && !rightSpriteEffect) {
    rightSpriteEffect = AddEdgeEffect(direction.x == 0 ? exitUpEffectTemplate : exitEffectTemplate, -1);
    rightSpriteEffectRenderer =
        rightSpriteEffect ? rightSpriteEffect->GetComponent<engine::SpriteRenderer>() : nullptr;
  } else if (!activate) {
    RemoveEdgeEffect(rightSpriteEffect);
    rightSpriteEffectRenderer = nullptr;
  }
  UpdateEdgePictures();

  if (activate && !rightParticleEffect) {
    rightParticleEffect = AddEdgeEffect(wallDamageEffectTemplate, -1);
  } else if (!activate) {
    RemoveEdgeEffect(rightParticleEffect);
  }
}

void SnakePartController::OnRemove(bool addEffect) {
  RemoveEdgeEffects();
  // Read before the sprite is switched off below: an opening with no body in it goes without a
  // burst.
  const bool bodyShown = sr && sr->enabled();
  if (sr) sr->setEnabled(false);
  if (bc) bc->setEnabled(false);
  if (!addEffect || !bodyShown || !gc) return;
  // Under the snake's parent, so that the burst outlives the snake.
  const engine::Transform* snake = transform().parent();
  engine::Transform* outside = snake ? snake->parent() : nullptr;
  if (!outside) return;
  const engine::Color from = frozen ? gc->freezeColor : gc->greenColor;
  const engine::Color to = frozen ? gc->freezeColor : gc->activeColor();
  PlaceEffect(destroyEffectTemplate.get(), outside, transform().position(), from, to);
}

// The sprite and collider start switched off, the same state OnReset restores. The body is drawn
// at kEffectOrder, one below the edge effects, so the torn bricks cover it.
void BuildSnakePartTemplate(engine::GameObject& root) {
  root.setTag("snake");
  // The snake cuts the body's picture for it every step.
  AddTileSprite(root, {}, kEffectOrder).setEnabled(false);
  AddTileCollider(root, 0).setEnabled(false);
  auto& part = root.AddComponent<SnakePartController>();
  part.exitEffectTemplate = engine::Template(&BuildSnakeExitEffectTemplate);
  part.exitUpEffectTemplate = engine::Template(&BuildSnakeExitUpEffectTemplate);
  part.wallDamageEffectTemplate = engine::Template(&BuildSnakeWallDamageEffectTemplate);
  part.destroyEffectTemplate = engine::Template(&BuildSnakeDestroyEffectTemplate);
}

namespace {

// A torn brick face, over the body and the walls; it crumbles on until the tail has passed.
void BuildExitPicture(engine::GameObject& root, std::string_view name, std::string_view sprite) {
  root.setName(name);
  std::vector<engine::Sprite> frames = MazeStrip(sprite, 2);
  // Takes the first frame before the vector is moved into the effect below.
  AddTileSprite(root, frames.front(), kEffectOrder + 1);
  auto& effect = root.AddComponent<SpriteEffect>();
  effect.sprites = std::move(frames);
  // SpriteEffect shows each frame for 1 / 8 = 0.125 s, so the two frames repeat every quarter of a
  // second.
  effect.animationRate = 8;
  effect.looped = true;
}

}  // namespace

void BuildSnakeExitEffectTemplate(engine::GameObject& root) {
  BuildExitPicture(root, "eSnakeExit", "snake_exit");
}

void BuildSnakeExitUpEffectTemplate(engine::GameObject& root) {
  BuildExitPicture(root, "eSnakeExitUp", "snake_exit_up");
}

void BuildSnakeWallDamageEffectTemplate(engine::GameObject& root) {
  root.setName("eSnakeWallDamage");
  // Grit thrown from the edge into the opening, along the edge's whole height.
  auto& grit = root.AddComponent<engine::ParticleEmitter>();
  grit.playOnEnable = false;
  // At 40 grains a second living 0.4 s at most, about 16 are alive at once, within maxParticles.
  grit.rate = 40;
  grit.area = {0.01f, 0.1f};
  grit.lifetime = {0.2f, 0.4f};
  grit.speed = {0.1f, 0.3f};
  grit.direction = {-50, 50};
  grit.size = 0.015f;
  grit.maxParticles = 24;
  grit.setSortingOrder(kEffectOrder + 1);
  // There are no frames here, and without looped SpriteEffect would take the effect as over at its
  // first frame timeout.
  root.AddComponent<SpriteEffect>().looped = true;
}

void BuildSnakeDestroyEffectTemplate(engine::GameObject& root) {
  root.setName("eSnakeDestroy");
  auto& bits = root.AddComponent<engine::ParticleEmitter>();
  bits.playOnEnable = false;
  bits.burst = 16;
  bits.duration = 0.01f;
  bits.lifetime = {0.3f, 0.5f};
  bits.speed = {0.3f, 0.7f};
  bits.size = 0.025f;
  bits.setSortingOrder(kEffectOrder + 1);
  // Matches the longest lifetime of the bits; change the two together, or the effect may be
  // removed while bits are still flying.
  root.AddComponent<SpriteEffect>().destroyTimeAfterStart = 0.5f;
}

}  // namespace game
