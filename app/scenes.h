#pragma once

namespace game {

// Gives the running engine the game's scenes and starts it on the first.
void LaunchGame();

}  // namespace game
