#pragma once

#include "engine/core/game_object.h"

namespace game {

// The door of a bonus hall: a still picture with its tag; the player's touch opens the hall.
void BuildBonusDoorTemplate(engine::GameObject& root);

}  // namespace game
