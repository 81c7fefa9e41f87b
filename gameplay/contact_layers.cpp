/*
 * Sets which layers report contacts to which: the loop gives every layer the player alone, then
 * the rows of the player and the bats are overwritten, so those calls must come after it.
 */
#include "gameplay/contact_layers.h"

#include "engine/physics/physics.h"
#include "gameplay/physics_layers.h"

namespace game {

void ApplyContactLayers(engine::Physics& physics) {
  constexpr engine::LayerMask kPlayer = 1u << kPlayerLayer;
  constexpr engine::LayerMask kBats = 1u << kBatLayer;
  constexpr engine::LayerMask kMissiles = 1u << kMissileLayer;
  for (int layer = 0; layer < engine::GameObject::kLayerCount; ++layer)
    physics.SetLayerContacts(layer, kPlayer);
  physics.SetLayerContacts(kPlayerLayer, engine::kAllLayers);
  physics.SetLayerContacts(kBatLayer, kPlayer | kBats | kMissiles);
}

}  // namespace game
