/*
 * Shows the sprites in turn, each for 1 / animationRate seconds (0.05 at 20); Start's check
 * guarantees the image that Play dereferences.
 */
#include "frontend/visuals/stage_star_controller.h"

namespace game {

void StageStarController::Start() {
  if (GetComponent<engine::Image>() && !sprites.empty()) StartCoroutine(Play());
}

engine::Routine StageStarController::Play() {
  engine::Image& image = *GetComponent<engine::Image>();
  for (const engine::Sprite& sprite : sprites) {
    image.sprite = sprite;
    co_await engine::WaitForSeconds(1 / animationRate);
  }
}

}  // namespace game
