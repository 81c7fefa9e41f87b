/*
 * Adapts the dot pickup to a solid block with an additional score of 1, whose coin value is set
 * anew from addCoinsValue at each reset.
 */
#include "gameplay/objects/ice_controller.h"

#include "gameplay/objects/sprite_effect.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void IceController::OnAwake() {
  DotController::OnAwake();
  additionalScoreValue = 1;
  coinsValue = 0;
}

void IceController::OnReset() {
  DotController::OnReset();
  // Comes after the base reset so that the builder's value has the last word; addCoinsValue must
  // therefore be set before the reset.
  coinsValue = addCoinsValue;
}

void BuildIceTemplate(engine::GameObject& root) {
  NameTile(root, "ice", "ice");
  AddTileSprite(root, MazeSprite("ice"), kPickupOrder);
  AddTileCollider(root, kSolidLayer);  // the dash ray sees it
  auto& ice = root.AddComponent<IceController>();
  ice.destroyEffectTemplate = engine::Template(&BuildIceDestroyEffectTemplate);
}

}  // namespace game
