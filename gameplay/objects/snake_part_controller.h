#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/math/vec2.h"
#include "engine/physics/box_collider.h"
#include "gameplay/game_super_object.h"

namespace game {

// One opening of a snake's line: the body shows and kills here only, the bricks around hide it.
class SnakePartController : public GameSuperObject {
 public:
  engine::Handle<engine::GameObject> exitEffectTemplate, exitUpEffectTemplate;  // horizontal, vertical lines
  engine::Handle<engine::GameObject> wallDamageEffectTemplate;
  engine::Handle<engine::GameObject> destroyEffectTemplate;
  engine::Vec2 direction{1, 0};  // the line's, set before the reset
  engine::Handle<engine::GameObject> leftSpriteEffect, leftParticleEffect, rightSpriteEffect,
      rightParticleEffect;
  engine::Handle<engine::SpriteRenderer> leftSpriteEffectRenderer, rightSpriteEffectRenderer;
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<engine::BoxCollider> bc;
  bool frozen = false;
  float colorUpdateTimeout = 0.1f;
  float colorUpdateTimer = 0;

  // Edge effects where the body enters (left) and leaves (right) the opening: the torn brick and its dust.
  // The warning before the crawl is the dust alone.
  void ActivateLeftEffect(bool activate, bool particlesOnly);
  void ActivateRightEffect(bool activate);
  bool leftEffectShown() const { return leftParticleEffect.get() != nullptr; }
  bool leftDustOnly() const { return leftEffectShown() && leftDustOnly_; }
  bool rightEffectShown() const { return rightParticleEffect.get() != nullptr; }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;
  void OnRemove(bool addEffect) override;

 private:
  void CheckFreeze();
  // An edge effect from the pool as a child at the near (side 1) or far (side -1) edge, reset.
  engine::GameObject* AddEdgeEffect(const engine::Handle<engine::GameObject>& effectTemplate, float side);
  void RemoveEdgeEffect(engine::Handle<engine::GameObject>& effect);
  void RemoveEdgeEffects();
  // The edge pictures take the wall's colour; the near one shows only once the wall has burst open.
  void UpdateEdgePictures();

  bool leftDustOnly_ = false;
};

// The opening and its effects.
void BuildSnakePartTemplate(engine::GameObject& root);
void BuildSnakeExitEffectTemplate(engine::GameObject& root);
void BuildSnakeExitUpEffectTemplate(engine::GameObject& root);
void BuildSnakeWallDamageEffectTemplate(engine::GameObject& root);
void BuildSnakeDestroyEffectTemplate(engine::GameObject& root);

}  // namespace game
