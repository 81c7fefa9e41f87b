#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/builders.h"

namespace game {

class GameOverController;

// The tab bar with the masks, power-ups and coins tabs, 160 x 206 around `position`. On the hub, `hub` is
// the screen that the power-ups tab's tutorial step points from.
void AddShopPanel(engine::Parent parent, engine::Vec2 position, GameOverController* hub);

// The shop popup (shopPopupTemplate) and the coins popup (coisShopPopupTemplate).
void BuildShopPopup(engine::GameObject& root);
void BuildCoinsShopPopup(engine::GameObject& root);

}  // namespace game
