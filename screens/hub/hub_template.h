#pragma once

#include "engine/core/game_object.h"

namespace game {

// The hub screen, the template of the GameOver state.
void BuildHubScreen(engine::GameObject& root);

}  // namespace game
