#pragma once

#include "engine/core/game_object.h"

namespace game {

// A still look at a built maze through a fixed camera, with no run around it: a story stage, or the sections
// an arcade run opens with (stage below 0).
void BuildMazePreview(engine::GameObject& root, int stage);

}  // namespace game
