#pragma once

#include "engine/ui/builders.h"

namespace game {

class BlockEnergyController;

// The energy counter: a bolt, the energy, the countdown to the next point and, with none left, an add button
// that opens the refill popup. Its left edge sits at `position`.
BlockEnergyController& AddEnergyCounter(engine::Parent parent, engine::Vec2 position);

}  // namespace game
