/*
 * Declares the builder that fills a given root with the new-level popup.
 */
#pragma once

#include "engine/core/game_object.h"

namespace game {

void BuildNewLevelPopup(engine::GameObject& root);

}  // namespace game
