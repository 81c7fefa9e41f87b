/*
 * Declares the function that builds the wheel popup on a root.
 */
#pragma once

#include "engine/core/game_object.h"

namespace game {

void BuildRoulettePopup(engine::GameObject& root);

}  // namespace game
