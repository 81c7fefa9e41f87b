/*
 * Turns the driver's lava height into a share of the view and has the material paint it after the
 * camera has rendered. The camera's size is read in Awake, not per frame.
 */
#include "gameplay/run/screen_after_effect.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/graphics/renderer.h"
#include "gameplay/run/game_controller.h"

namespace game {

void ScreenAfterEffect::Awake() {
  mCamera = GetComponent<engine::Camera>();
  if (mCamera) cameraSize = mCamera->orthographicSize;
  cameraHeight = cameraSize * 2;
  gc = GameController::instance;
}

float ScreenAfterEffect::ShareBelow(float lavaHeight) const {
  if (cameraHeight <= 0) return 0;
  // With a camera size of 5 and lava at -2, (-2 + 5) / 10 gives 0.3; the clamp keeps lava beyond
  // either edge at 0 or 1.
  return std::clamp((lavaHeight + cameraSize) / cameraHeight, 0.0f, 1.0f);
}

void ScreenAfterEffect::OnAfterRender() {
  // The picture stays as the camera left it until there is a run.
  if (!gc) {
    // Painting begins with the next render after the driver is found.
    gc = GameController::instance;
    return;
  }
  const float h = ShareBelow(gc->lavaHeight());
  if (h == 0) return;
  material.SetFloat("_lavaHeight", h);
  material.SetColor("_lavaColor", gc->lavaColor());
  material.Draw(engine::Service<engine::Renderer>().world(), engine::ScreenRect());
}

}  // namespace game
