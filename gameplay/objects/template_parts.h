#pragma once

#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/box_collider.h"

// The pieces the world object templates are built from.
namespace game {

// Sorting orders of the maze, back to front.
inline constexpr int kWallOrder = 10;
inline constexpr int kPickupOrder = 20;
inline constexpr int kEffectOrder = 30;

// A picture of Sprites/Maze/, or the frames of a strip there.
engine::Sprite MazeSprite(std::string_view name);
std::vector<engine::Sprite> MazeStrip(std::string_view name, int frames);

// Names and tags the root.
void NameTile(engine::GameObject& root, std::string_view name, std::string_view tag);
engine::SpriteRenderer& AddTileSprite(engine::GameObject& object, const engine::Sprite& sprite, int order);
// A box a whole tile wide, or `tiles` of one, on that layer (0 leaves the object's layer).
engine::BoxCollider& AddTileCollider(engine::GameObject& object, int layer, float tiles = 1);

}  // namespace game
