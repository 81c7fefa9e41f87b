#pragma once

#include "engine/core/game_object.h"
#include "engine/core/static_event.h"

namespace game {

// The popups that end a story stage, for the screen state machine's stageResultsTemplate and
// stageDefeatTemplate.
// The results listen to the prize wheel's close during the tutorial; the wheel lies above the screens.
void BuildStageResultsPopup(engine::GameObject& root, engine::StaticEvent<int>* wheelClosed);
void BuildStageDefeatPopup(engine::GameObject& root);

}  // namespace game
