#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// A fish leaping out of the lava at every fish volley. Placed inert for now.
class FishController : public GameSuperObject {};

void BuildFishTemplate(engine::GameObject& root);

}  // namespace game
