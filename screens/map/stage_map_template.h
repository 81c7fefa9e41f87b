#pragma once

#include "engine/ui/builders.h"

namespace game {

class GameOverController;
class ScrollLevelsController;

// The story map's scrolling viewport, as wide as its parent and `height` high, centred at `position`.
ScrollLevelsController& AddStageMap(engine::Parent parent, GameOverController& hub, engine::Vec2 position,
                                    float height);

}  // namespace game
