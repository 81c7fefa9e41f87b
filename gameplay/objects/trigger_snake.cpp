/*
 * Hands its snakeLine to SnakeController when an object tagged Player enters, then removes itself
 * without an effect.
 */
#include "gameplay/objects/trigger_snake.h"

#include "engine/physics/collider.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void TriggerSnake::OnTriggerEnter(engine::Collider& other) {
  // Once removed, further contacts are ignored, so the snake isn't added twice.
  if (removed() || other.gameObject().tag() != "Player") return;
  SnakeController::Add({snakeLine});
  RemoveWithEffect(false);
}

void BuildTriggerSnakeTemplate(engine::GameObject& root) {
  NameTile(root, "triggerSnake", "");
  AddTileCollider(root, 0);
  root.AddComponent<TriggerSnake>();
}

}  // namespace game
