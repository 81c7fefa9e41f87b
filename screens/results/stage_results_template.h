#pragma once

#include "engine/core/game_object.h"

namespace game {

// The popups that end a story stage, for the screen state machine's stageResultsTemplate and
// stageDefeatTemplate.
void BuildStageResultsPopup(engine::GameObject& root);
void BuildStageDefeatPopup(engine::GameObject& root);

}  // namespace game
