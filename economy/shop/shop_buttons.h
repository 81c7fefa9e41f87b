#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "engine/core/game_object.h"

#include "frontend/text/text_field_new.h"

// What the shop's tabs do to their buttons and icons.
namespace game {

// Whether a button reacts: its image takes touches and the button is interactable.
void SetTakesTouches(engine::GameObject& button, bool takes);
// The first label under a button.
TextFieldNew& ButtonLabel(engine::GameObject& button);
// A key with one parameter, or none.
void SetButtonText(engine::GameObject& button, std::string_view key, std::vector<std::string> params = {});
// The icon swells to 1.1 and back, 0.1 s each way; it needs an Animator2d.
void PulseIcon(engine::GameObject& icon);
// The reward toast of a watched video.
void ShowVideoRewardToast();

}  // namespace game
