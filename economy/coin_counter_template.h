#pragma once

#include "engine/ui/builders.h"

namespace game {

class BlockCoinsController;

// The coin counter: a coin, the balance and a plus button that asks for the coins page. Its left edge sits at
// `position`; it grows to the right with the balance.
BlockCoinsController& AddCoinCounter(engine::Parent parent, engine::Vec2 position);

}  // namespace game
