/*
 * Waits without a picture for an object tagged Player, then passes monkeysCount and its own local
 * x to MonkeyGroup and removes itself.
 */
#include "gameplay/objects/trigger_monkey.h"

#include "engine/physics/collider.h"
#include "gameplay/objects/monkey_group.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void TriggerMonkey::OnTriggerEnter(engine::Collider& other) {
  // Checking removed() keeps a further contact from calling a second group.
  if (removed() || other.gameObject().tag() != "Player") return;
  if (monkeysCount > 0) MonkeyGroup::Add(monkeysCount, transform().localPosition().x);
  // Once a run: it leaves the maze for good.
  RemoveWithEffect(false);
}

void BuildTriggerMonkeyTemplate(engine::GameObject& root) {
  NameTile(root, "triggerMonkey", "");
  AddTileCollider(root, 0);
  root.AddComponent<TriggerMonkey>();
}

}  // namespace game
