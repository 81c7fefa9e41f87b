/*
 * Assembles the template of a platform's brick: the first frame of the platform strip, a tile
 * collider on the brick layer and the controller.
 */
#include "gameplay/objects/platform_brick_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildPlatformBrickTemplate(engine::GameObject& root) {
  NameTile(root, "platformBrick", "platform");
  AddTileSprite(root, MazeStrip("platform", 4).front(), kWallOrder);
  AddTileCollider(root, kPlatformBrickLayer);
  root.AddComponent<PlatformBrickController>();
}

}  // namespace game
