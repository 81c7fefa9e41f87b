#include "gameplay/objects/cannon_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildCannonTemplate(engine::GameObject& root) {
  NameTile(root, "cannon", "wall");
  AddTileCollider(root, kSolidLayer);
  root.AddComponent<CannonController>();
}

}  // namespace game
