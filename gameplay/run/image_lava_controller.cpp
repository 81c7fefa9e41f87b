/*
 * Decides once, at start, how the lava is shown. With the camera's screen pass enabled, Start
 * hides the sprites under this object; otherwise it schedules UpdateColor, which copies the
 * driver's lava colour onto the whole subtree.
 */
#include "gameplay/run/image_lava_controller.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/screen_after_effect.h"

namespace game {
namespace {

constexpr double kColorPeriod = 0.05;

// Switches renderers, not objects, so this component stays active; nodes without a picture are
// still walked through to their children.
void Show(engine::Transform& node, bool shown) {
  if (auto* picture = node.gameObject().GetComponent<engine::SpriteRenderer>()) picture->setEnabled(shown);
  for (engine::Transform* child : node.children()) Show(*child, shown);
}

void Tint(engine::Transform& node, engine::Color color) {
  if (auto* picture = node.gameObject().GetComponent<engine::SpriteRenderer>()) picture->setColor(color);
  for (engine::Transform* child : node.children()) Tint(*child, color);
}

}  // namespace

void ImageLavaController::Start() {
  const engine::Camera* camera = engine::Camera::main();
  const auto* pass = camera ? camera->GetComponent<ScreenAfterEffect>() : nullptr;
  updateColor = !pass || !pass->enabled();
  if (!updateColor) {
    Show(transform(), false);
    return;
  }
  InvokeRepeating(&ImageLavaController::UpdateColor, kColorPeriod, kColorPeriod);
}

void ImageLavaController::UpdateColor() {
  GameController* driver = GameController::instance.get();
  // Without an enabled driver the sprites keep their last tint.
  if (driver && driver->enabled()) Tint(transform(), driver->lavaColor());
}

}  // namespace game
