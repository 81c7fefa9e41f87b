/*
 * Resets a portal as a coin with its rotation cleared, and builds its template with a six-frame
 * strip and a collider on layer 0.
 */
#include "gameplay/objects/portal_controller.h"

#include "gameplay/objects/template_parts.h"

namespace game {

void PortalController::OnReset() {
  CoinController::OnReset();
  transform().setLocalRotation(0);
}

void BuildPortalTemplate(engine::GameObject& root) {
  NameTile(root, "portal", "portal");
  AddTileSprite(root, {}, kPickupOrder);
  AddTileCollider(root, 0);
  auto& portal = root.AddComponent<PortalController>();
  portal.sprites = MazeStrip("portal", 6);
}

}  // namespace game
