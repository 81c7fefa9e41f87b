#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/builders.h"

namespace game {

// The revive dialog, for the screen state machine's saveGamePopupTemplate. The coin counter belongs to the
// economy, above the screens: whoever assembles the scene hands in the function that adds it at a left edge.
void BuildSaveGamePopup(engine::GameObject& root,
                        void (*addCoinCounter)(engine::Parent parent, engine::Vec2 at));

}  // namespace game
