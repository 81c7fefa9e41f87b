/*
 * Assembles the bonus door from a name, a tag, a sprite, a collider and a plain GameSuperObject
 * component.
 */
#include "gameplay/objects/bonus_door.h"

#include "gameplay/game_super_object.h"
#include "gameplay/objects/template_parts.h"

namespace game {

void BuildBonusDoorTemplate(engine::GameObject& root) {
  NameTile(root, "bonusDoor", "bonusDoor");
  AddTileSprite(root, MazeSprite("bonus_door"), kPickupOrder);
  AddTileCollider(root, 0);
  root.AddComponent<GameSuperObject>();
}

}  // namespace game
