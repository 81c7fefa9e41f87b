#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// One side's pop-up spike trigger of a spike-trap wall. Inert for now: it only carries its tag and box.
class SpikesMController : public GameSuperObject {};

// A trigger of one side; the spike-trap wall's template makes four.
void BuildSpikesMTrigger(engine::GameObject& trigger);

}  // namespace game
