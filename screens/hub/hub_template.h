#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/builders.h"

namespace game {

class GameOverController;

// The counters of the shop's coins and of the energy, and the shop panel, belong to the economy, which lies
// above the screens, so whoever assembles the scene hands in the functions that add them: the counters at a
// given left edge, the panel centred at a position of the shop tab.
struct HubCounters {
  void (*addCoinCounter)(engine::Parent parent, engine::Vec2 position) = nullptr;
  void (*addEnergyCounter)(engine::Parent parent, engine::Vec2 position) = nullptr;
  void (*addShopPanel)(engine::Parent parent, engine::Vec2 position, GameOverController& hub) = nullptr;
};

// The hub screen, the template of the GameOver state.
void BuildHubScreen(engine::GameObject& root, const HubCounters& counters);

}  // namespace game
