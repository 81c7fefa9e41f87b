#include "gameplay/objects/light_ball_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildLightBallTemplate(engine::GameObject& root) {
  NameTile(root, "lightBall", "lightBall");
  auto& collider = AddTileCollider(root, 0, 0.5f);
  collider.setMoving(true);
  root.AddComponent<LightBallController>();
}

}  // namespace game
