#include "gameplay/objects/fish_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildFishTemplate(engine::GameObject& root) {
  NameTile(root, "fish", "fishSpikes");
  AddTileCollider(root, kSolidLayer);
  root.AddComponent<FishController>();
}

}  // namespace game
