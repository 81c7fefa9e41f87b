#include "gameplay/objects/light_ball_trigger_controller.h"

#include "gameplay/objects/light_ball_controller.h"
#include "gameplay/objects/template_parts.h"

namespace game {

void LightBallTriggerController::OnRemove(bool addEffect) {
  if (!addEffect) return;
  if (auto* ball = lightBall ? lightBall->GetComponent<LightBallController>() : nullptr) {
    // The ball moves in the world, so its path starts at where the trigger is in the world.
    ball->ActivateWithFirstCheckPoint(transform().position());
  }
  lightBall = nullptr;
}

void BuildLightBallTriggerTemplate(engine::GameObject& root) {
  NameTile(root, "lightBallTrigger", "lightBallTrigger");
  AddTileSprite(root, MazeSprite("light_ball_trigger"), kPickupOrder);
  AddTileCollider(root, 0);
  root.AddComponent<LightBallTriggerController>();
}

}  // namespace game
