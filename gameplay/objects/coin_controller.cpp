/*
 * Adds a coin reward and an animation to the dot. The frame number comes from the run rather than
 * from the coin, and the timer only sets how often it is looked up.
 */
#include "gameplay/objects/coin_controller.h"

#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/template_parts.h"

namespace game {

void CoinController::OnAwake() {
  DotController::OnAwake();
  // The base AplyReward multiplies this by the run's coinMultiplier.
  coinsValue = 1;
}

void CoinController::OnReset() {
  DotController::OnReset();
  // A value that no frame has, so that UpdateFrame below sets the picture even on a reused coin.
  frameIndex = -1;
  updateSpriteTimer = updateSpriteTimeout;
  UpdateFrame();
}

void CoinController::OnUpdate() {
  DotController::OnUpdate();
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer <= 0) {
    updateSpriteTimer += updateSpriteTimeout;
    UpdateFrame();
  }
}

void CoinController::UpdateFrame() {
  if (sprites.empty()) return;
  const int frame = gc->coinSpriteIndex() % static_cast<int>(sprites.size());
  if (frame == frameIndex) return;
  frameIndex = frame;
  ShowFrame(sprites, frame);
}

void BuildCoinTemplate(engine::GameObject& root) {
  NameTile(root, "coin", "coin");
  AddTileSprite(root, {}, kPickupOrder);
  AddTileCollider(root, 0, 0.5f);
  auto& coin = root.AddComponent<CoinController>();
  coin.sprites = MazeStrip("coin", 6);
  coin.destroyEffectTemplate = engine::Template(&BuildCoinPickEffectTemplate);
}

}  // namespace game
