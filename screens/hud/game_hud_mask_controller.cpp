#include "screens/hud/game_hud_mask_controller.h"

namespace game {
namespace {

void MoveUp(const GameHudMaskController::Rect& rect, float by) {
  if (rect) rect->setAnchoredPosition(rect->anchoredPosition() + engine::Vec2{0, by});
}

}  // namespace

void GameHudMaskController::Update() {
  updateMaskTimer_ -= deltaTime();
  if (updateMaskTimer_ > 0) return;
  // The remainder carries over, so that the beat keeps its pace whatever the frames are.
  updateMaskTimer_ += updateMaskTime;
  for (const Rect& rect : masksUpTransform) MoveUp(rect, shiftValue);
  for (const Rect& rect : masksDownTransform) MoveUp(rect, -shiftValue);
  shiftValue = -shiftValue;
}

}  // namespace game
