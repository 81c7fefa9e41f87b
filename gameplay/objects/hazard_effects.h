#pragma once

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace game {

// The bursts and flashes of the maze's enemies.
void BuildEnemyBurstTemplate(engine::GameObject& root);
void BuildWallHitEffectTemplate(engine::GameObject& root);
void BuildShotEffectTemplate(engine::GameObject& root);

// Takes an effect from the pool under `parent` at a world position, gives its sparks that run of colours
// and resets it; answers it so that the caller may turn it.
engine::GameObject* PlaceEffect(const engine::GameObject* effectTemplate, engine::Transform* parent,
                                engine::Vec2 position, engine::Color from, engine::Color to);

}  // namespace game
