/*
 * Puts a wall where a close brick is removed with its effect. OnRemove takes the wall from the
 * pool, gives it the brick's parent and local position, resets it and hangs a creation effect on
 * it. The template is picked by wallIndex, so wallTemplates has to be filled in style order, as
 * BuildCloseBrickTemplate does.
 */
#include "gameplay/objects/close_brick_controller.h"

#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/objects/wall_controller.h"

namespace game {

void CloseBrickController::OnRemove(bool addEffect) {
  IceController::OnRemove(addEffect);
  // Culled or at the end of the run it leaves nothing behind.
  if (!addEffect || wallTemplates.empty() || !gc) return;
  if (wallIndex < 0 || wallIndex >= static_cast<int>(wallTemplates.size())) {
    // An index outside the list falls back to the last style: with 4 templates, both -1 and 7 give
    // 3.
    wallIndex = static_cast<int>(wallTemplates.size()) - 1;
  }
  const engine::GameObject* wallTemplate = wallTemplates[static_cast<std::size_t>(wallIndex)].get();
  if (!wallTemplate) return;
  auto& pool = *GameObjectsPool::Instance();
  engine::GameObject& wall = pool.GetGameObjectFromPool(*wallTemplate);
  wall.transform().SetParent(transform().parent(), false);
  wall.transform().setLocalPosition(transform().localPosition());
  if (auto* controller = wall.GetComponent<WallController>()) {
    // A pooled wall may still hold the neighbours of its last place, so they are cleared before
    // Reset.
    controller->neighbours = {};
    controller->Reset();
  }
  if (!createBrickEffectTemplate) return;
  engine::GameObject& effect = pool.GetGameObjectFromPool(*createBrickEffectTemplate);
  effect.transform().SetParent(&wall.transform(), false);
  effect.transform().setLocalScale({1, 1});
  // The effect is the wall's child, so a zero local position centres it there.
  effect.transform().setLocalPosition({});
  if (auto* renderer = effect.GetComponent<engine::SpriteRenderer>()) renderer->setColor(gc->activeColor());
  if (auto* base = effect.GetComponent<GameSuperObject>()) base->Reset();
}

void BuildCloseBrickTemplate(engine::GameObject& root) {
  NameTile(root, "closeBrick", "closeBrick");
  AddTileSprite(root, MazeSprite("close_brick"), kPickupOrder);
  AddTileCollider(root, 0);
  auto& brick = root.AddComponent<CloseBrickController>();
  for (int style = 0; style < kWallStyles; ++style) brick.wallTemplates.emplace_back(WallTemplate(style));
  brick.createBrickEffectTemplate = engine::Template(&BuildCreateBrickEffectTemplate);
  brick.destroyEffectTemplate = engine::Template(&BuildDotPickEffectTemplate);
}

}  // namespace game
