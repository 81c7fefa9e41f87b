#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// A light ball that chases the player once its trigger fires. Placed inert for now.
class LightBallController : public GameSuperObject {};

void BuildLightBallTemplate(engine::GameObject& root);

}  // namespace game
