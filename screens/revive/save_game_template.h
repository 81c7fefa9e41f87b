#pragma once

#include "engine/core/game_object.h"

namespace game {

// The revive dialog, for the screen state machine's saveGamePopupTemplate.
void BuildSaveGamePopup(engine::GameObject& root);

}  // namespace game
