#include "gameplay/objects/trigger_monkey.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildTriggerMonkeyTemplate(engine::GameObject& root) {
  NameTile(root, "triggerMonkey", "");
  AddTileCollider(root, 0);
  root.AddComponent<TriggerMonkey>();
}

}  // namespace game
