/*
 * Declares the builder that sets up the missions popup on `root`.
 */
#pragma once

#include "engine/core/game_object.h"

namespace game {

void BuildMissionsPopup(engine::GameObject& root);

}  // namespace game
