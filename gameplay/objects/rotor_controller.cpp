#include "gameplay/objects/rotor_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildRotorTemplate(engine::GameObject& root) {
  NameTile(root, "rotor", "wall");
  AddTileCollider(root, kSolidLayer);
  root.AddComponent<RotorController>();
}

}  // namespace game
