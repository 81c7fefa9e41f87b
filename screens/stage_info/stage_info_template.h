/*
 * Declares the function that builds the stage popup on `root`.
 */
#pragma once

#include "engine/core/game_object.h"

namespace game {

void BuildStageInfoPopup(engine::GameObject& root);

}  // namespace game
