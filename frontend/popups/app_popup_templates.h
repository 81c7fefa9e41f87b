#pragma once

#include "engine/core/game_object.h"

// The popups of the settings chain. Each fills the root that the screen state machine's template gives it.
namespace game {

void BuildSettingsPopup(engine::GameObject& root);
void BuildLanguagesPopup(engine::GameObject& root);
void BuildCreditsPopup(engine::GameObject& root);

}  // namespace game
