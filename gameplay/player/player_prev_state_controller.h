#pragma once

#include "engine/core/game_object.h"

namespace game {

// The checkpoint marker: where a shield bounce returns the player and a revive brings it back. The run
// driver places it after every landing; it is shown only after a shield bounce.
class PlayerPrevStateController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> onTimerWall;
  engine::Handle<engine::GameObject> onRotor;
};

}  // namespace game
