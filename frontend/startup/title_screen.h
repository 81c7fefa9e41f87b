#pragma once

#include "engine/core/game_object.h"

namespace game {

// The title screen: MainMenuController and everything it shows.
void BuildTitleScreen(engine::GameObject& root);

}  // namespace game
