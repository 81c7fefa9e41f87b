/*
 * Declares the builder that the state controller's main menu template uses.
 */
#pragma once

#include "engine/core/game_object.h"

namespace game {

void BuildTitleScreen(engine::GameObject& root);

}  // namespace game
