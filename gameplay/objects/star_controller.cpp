/*
 * Holds the first picture for animationDelay seconds, then runs once through the strip and starts
 * the wait again. OnReset sets up both timers, and OnUpdate leaves the frame timer alone while the
 * wait lasts.
 */
#include "gameplay/objects/star_controller.h"

#include "gameplay/objects/template_parts.h"

namespace game {

void StarController::OnReset() {
  DotController::OnReset();
  frameIndex = 0;
  ShowFrame(sprites, 0);
  animationDelayTime = animationDelay;
  updateSpriteTimer = updateSpriteTimeout;
}

void StarController::OnUpdate() {
  DotController::OnUpdate();
  if (animationDelayTime > 0) {
    animationDelayTime -= deltaTime();
    return;
  }
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer > 0) return;
  // Added, not assigned, so overshoot carries over: at -0.01 the next frame is due in 0.04 s.
  updateSpriteTimer += updateSpriteTimeout;
  if (++frameIndex >= static_cast<int>(sprites.size())) {
    frameIndex = 0;
    animationDelayTime = animationDelay;
  }
  ShowFrame(sprites, frameIndex);
}

void BuildStarTemplate(engine::GameObject& root) {
  NameTile(root, "star", "star");
  AddTileSprite(root, {}, kPickupOrder);
  AddTileCollider(root, 0, 0.5f);
  auto& star = root.AddComponent<StarController>();
  star.sprites = MazeStrip("star", 6);
}

}  // namespace game
