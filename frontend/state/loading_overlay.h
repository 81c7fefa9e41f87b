#pragma once

#include "engine/core/game_object.h"

namespace game {

// The template of the shade that GameStateController lays over everything while the store works.
void BuildLoadingOverlay(engine::GameObject& root);

}  // namespace game
