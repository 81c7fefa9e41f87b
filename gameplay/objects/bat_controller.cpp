#include "gameplay/objects/bat_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildBatTemplate(engine::GameObject& root) {
  NameTile(root, "bat", "bat");
  auto& collider = AddTileCollider(root, 0, 0.8f);
  collider.setMoving(true);
  root.AddComponent<BatController>();
}

}  // namespace game
