#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/builders.h"

namespace game {

// The counters of the shop's coins and of the energy belong to the economy, which lies above the screens, so
// whoever assembles the scene hands in the functions that add them at a given left edge.
struct HubCounters {
  void (*addCoinCounter)(engine::Parent parent, engine::Vec2 position) = nullptr;
  void (*addEnergyCounter)(engine::Parent parent, engine::Vec2 position) = nullptr;
};

// The hub screen, the template of the GameOver state.
void BuildHubScreen(engine::GameObject& root, const HubCounters& counters);

}  // namespace game
