#pragma once

namespace engine {
class Physics;
}

namespace game {

// Only the player listens to contacts with the maze, and bats to bats and to what flies into them: every
// other pair of layers is left out, so that a falling rock or a packed group of movers raises nothing.
void ApplyContactLayers(engine::Physics& physics);

}  // namespace game
