#include "gameplay/objects/trigger_snake.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildTriggerSnakeTemplate(engine::GameObject& root) {
  NameTile(root, "triggerSnake", "");
  AddTileCollider(root, 0);
  root.AddComponent<TriggerSnake>();
}

}  // namespace game
