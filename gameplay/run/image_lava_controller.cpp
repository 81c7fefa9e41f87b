#include "gameplay/run/image_lava_controller.h"

#include "engine/graphics/sprite_renderer.h"
#include "gameplay/run/game_controller.h"

namespace game {
namespace {

constexpr double kColorPeriod = 0.05;

void Tint(engine::Transform& node, engine::Color color) {
  if (auto* picture = node.gameObject().GetComponent<engine::SpriteRenderer>()) picture->color = color;
  for (engine::Transform* child : node.children()) Tint(*child, color);
}

}  // namespace

void ImageLavaController::Start() {
  InvokeRepeating(&ImageLavaController::UpdateColor, kColorPeriod, kColorPeriod);
}

void ImageLavaController::UpdateColor() {
  GameController* driver = GameController::instance.get();
  if (driver && driver->enabled()) Tint(transform(), driver->lavaColor());
}

}  // namespace game
