#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The game layer of one run: the run driver with the player, the checkpoint marker, the gates, the lava and
// the background. The heads-up display makes one for every run.
void BuildGameLayer(engine::GameObject& root);

}  // namespace game
