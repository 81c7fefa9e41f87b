/*
 * Declares the builder that fills an object with the energy refill popup.
 */
#pragma once

#include "engine/core/game_object.h"

namespace game {

void BuildEnergyRefillPopup(engine::GameObject& root);

}  // namespace game
