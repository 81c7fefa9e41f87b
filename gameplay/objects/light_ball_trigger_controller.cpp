#include "gameplay/objects/light_ball_trigger_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildLightBallTriggerTemplate(engine::GameObject& root) {
  NameTile(root, "lightBallTrigger", "lightBallTrigger");
  AddTileCollider(root, 0);
  root.AddComponent<LightBallTriggerController>();
}

}  // namespace game
