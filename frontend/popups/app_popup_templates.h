#pragma once

#include "engine/core/game_object.h"

// The popups of the settings chain. Each fills the root that the screen state machine's template gives it.
namespace game {

void BuildSettingsPopup(engine::GameObject& root);
void BuildLanguagesPopup(engine::GameObject& root);
void BuildCreditsPopup(engine::GameObject& root);

// The prompts: notifications, leaving a stage, rating, sharing.
void BuildAskNotificationsPopup(engine::GameObject& root);
void BuildConfirmExitPopup(engine::GameObject& root);
void BuildRateUsPopup(engine::GameObject& root);
void BuildSharingPopup(engine::GameObject& root);

}  // namespace game
