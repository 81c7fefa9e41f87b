/*
 * Shared steps for building object templates: loading maze pictures by short name, naming and
 * tagging a root, and adding a renderer or a box collider. The two functions that add a component
 * return it, so a caller can go on setting it up.
 */
#include "gameplay/objects/template_parts.h"

#include <string>

#include "data/data_manager.h"
#include "engine/graphics/sprites.h"

namespace game {

namespace {
std::string MazePath(std::string_view name) {
  return "Sprites/Maze/" + std::string(name);
}
}  // namespace

engine::Sprite MazeSprite(std::string_view name) {
  return engine::LoadSprite(MazePath(name));
}

std::vector<engine::Sprite> MazeStrip(std::string_view name, int frames) {
  return engine::LoadStrip(MazePath(name), frames);
}

void NameTile(engine::GameObject& root, std::string_view name, std::string_view tag) {
  root.setName(name);
  root.setTag(tag);
}

engine::SpriteRenderer& AddTileSprite(engine::GameObject& object, const engine::Sprite& sprite, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
  renderer.setSortingOrder(order);
  return renderer;
}

engine::BoxCollider& AddTileCollider(engine::GameObject& object, int layer, float tiles) {
  // A layer of 0 means no change, so this can't put an object back on layer 0.
  if (layer > 0) object.setLayer(layer);
  const float edge = DataManager::tileSize * tiles;
  return object.AddComponent<engine::BoxCollider>(engine::Vec2{edge, edge});
}

}  // namespace game
