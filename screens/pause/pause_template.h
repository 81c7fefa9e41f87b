#pragma once

#include "engine/core/game_object.h"

namespace game {

// The pause popup, for the screen state machine's pausePopupTemplate.
void BuildPausePopup(engine::GameObject& root);

}  // namespace game
