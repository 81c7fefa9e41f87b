#include "gameplay/objects/platform_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildPlatformTemplate(engine::GameObject& root) {
  NameTile(root, "platform", "platform");
  AddTileCollider(root, 0);
  root.AddComponent<PlatformController>();
}

}  // namespace game
