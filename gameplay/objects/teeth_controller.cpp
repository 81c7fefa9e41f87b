/*
 * Cycles a strip of bite frames and keeps the tint in step with the freeze power-up, which also
 * halts the bite. A removal with effect places a burst and sets a pooled wall brick beside the
 * teeth, on the side that direction points to. OnAwake has to run before OnReset, which fills the
 * timer from the timeout worked out there.
 */
#include "gameplay/objects/teeth_controller.h"

#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/objects/wall_controller.h"

namespace game {

void TeethController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
  // Worked out once, so a later change of animationRate has no effect; a rate of 20 gives 0.05 s a
  // frame.
  updateSpriteTimeout = 1 / animationRate;
}

void TeethController::OnReset() {
  transform().setLocalScale({direction.x, 1});
  spriteIndex = 0;
  if (sr && !sprites.empty()) sr->setSprite(sprites.front());
  updateSpriteTimer = updateSpriteTimeout;
  frozen = gc->IsPowerupActive(Powerup::Freeze);
  if (sr) sr->setColor(frozen ? gc->freezeColor : gc->greenColor);
}

void TeethController::OnUpdate() {
  if (const bool freeze = gc->IsPowerupActive(Powerup::Freeze); freeze != frozen) {
    frozen = freeze;
    if (sr) sr->setColor(frozen ? gc->freezeColor : gc->greenColor);
  }
  // The timer stands still too, so the bite resumes where it stopped.
  if (frozen) return;
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer <= 0) {
    updateSpriteTimer += updateSpriteTimeout;
    if (sprites.empty()) return;
    spriteIndex = (spriteIndex + 1) % static_cast<int>(sprites.size());
    if (sr) sr->setSprite(sprites[static_cast<std::size_t>(spriteIndex)]);
  }
}

void TeethController::OnRemove(bool addEffect) {
  if (!addEffect || !gc) return;
  engine::Transform* parent = transform().parent();
  PlaceEffect(destroyEffectTemplate.get(), parent, transform().position(),
              frozen ? gc->freezeColor : gc->greenColor, frozen ? gc->freezeColor : gc->activeColor());
  if (!wallTemplate) return;
  engine::GameObject& brick = GameObjectsPool::Instance()->GetGameObjectFromPool(*wallTemplate);
  brick.transform().SetParent(parent, false);
  // One tile along direction.x in the parent's space: with a tileSize of 1, teeth at x = 3 facing
  // left put the brick at x = 2.
  brick.transform().setLocalPosition(transform().localPosition() + engine::Vec2{direction.x * tileSize, 0});
  brick.transform().setLocalScale({1, 1});
  brick.transform().setLocalRotation(0);
  if (auto* wall = brick.GetComponent<WallController>()) {
    // Marks walls above, below and along the whole facing side: the brick's two quarters there
    // become fill, the other two vertical edges.
    wall->neighbours = {};
    wall->neighbours[WallController::kDown] = 1;
    wall->neighbours[WallController::kUp] = 1;
    const bool right = direction.x > 0;
    wall->neighbours[right ? WallController::kDownRight : WallController::kDownLeft] = 1;
    wall->neighbours[right ? WallController::kRight : WallController::kLeft] = 1;
    wall->neighbours[right ? WallController::kUpRight : WallController::kUpLeft] = 1;
    // Comes after the mask, because the reset picks the quarter pictures from it.
    wall->Reset();
  }
}

void BuildTeethTemplate(engine::GameObject& root) {
  NameTile(root, "teeth", "teeth");
  auto& teeth = root.AddComponent<TeethController>();
  teeth.sprites = MazeStrip("teeth", 4);
  AddTileSprite(root, teeth.sprites.front(), kPickupOrder);
  AddTileCollider(root, 0);
  teeth.destroyEffectTemplate = engine::Template(&BuildEnemyBurstTemplate);
  teeth.wallTemplate = engine::Template(&BuildWallBonusTemplate);
}

}  // namespace game
