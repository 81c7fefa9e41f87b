#include "gameplay/objects/teeth_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildTeethTemplate(engine::GameObject& root) {
  NameTile(root, "teeth", "teeth");
  AddTileCollider(root, 0);
  root.AddComponent<TeethController>();
}

}  // namespace game
