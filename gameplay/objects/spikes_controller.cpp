/*
 * Builds the spike block's template: a single maze sprite at wall order, a solid-layer collider
 * and the controller colouring it.
 */
#include "gameplay/objects/spikes_controller.h"

#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

void BuildSpikesTemplate(engine::GameObject& root) {
  NameTile(root, "spikes", "spikes");
  AddTileSprite(root, MazeSprite("spikes"), kWallOrder);
  AddTileCollider(root, kSolidLayer);
  root.AddComponent<SpikesController>();
}

}  // namespace game
