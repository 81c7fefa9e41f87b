#pragma once

#include "engine/ui/builders.h"
#include "frontend/visuals/stage_star_controller.h"
#include "frontend/visuals/stars_effect_controller.h"
#include "frontend/visuals/ui_mask_controller.h"

// The menu visuals as the screens' templates place them. Lengths are canvas units.
namespace game {

// Sparkles over a rectangle of that size, with the two star pictures.
StarsEffectController& AddStarsEffect(engine::Parent parent, engine::Vec2 position, engine::Vec2 size);
// A mask's picture, at rest.
UIMaskController& AddMaskPicture(engine::Parent parent, int maskIndex, engine::Vec2 position = {});
// A flash that plays once where it is placed.
StageStarController& AddStageStar(engine::Parent parent, engine::Vec2 position = {});

}  // namespace game
