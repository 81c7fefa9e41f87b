/*
 * Shows one mask in an image, finding its sprite by a name built from mask index and frame number.
 * Changing the mask, stopping the animation and each timed frame step all end in Draw.
 */
#include "frontend/visuals/ui_mask_controller.h"

#include "frontend/visuals/sprites_cash.h"

namespace game {

void UIMaskController::setMaskIndex(int index) {
  maskIndex_ = index;
  maskName_ = std::to_string(index) + "_Char_idle_";
  for (int frame = 1; frame <= kFramesCount; ++frame)
    frameNames_[frame - 1] = maskName_ + std::to_string(frame);
  // The index may be set before Start has run, as AddMaskPicture does.
  if (!image_) image_ = GetComponent<engine::Image>();
  Draw();
}

void UIMaskController::AnimateMask(bool animate) {
  animate_ = animate;
  if (animate || !image_) return;
  frameIndex_ = kFramesCount;
  Draw();
}

void UIMaskController::Start() {
  framesDelayValue_ = framesDelay_ = 1 / animationRate;
  image_ = GetComponent<engine::Image>();
  setMaskIndex(maskIndex_);
}

void UIMaskController::Update() {
  if (!animate_) return;
  framesDelay_ -= deltaTime();
  if (framesDelay_ > 0) return;
  frameIndex_ = frameIndex_ + 1 > kFramesCount ? 1 : frameIndex_ + 1;
  Draw();
  // Adding keeps the overshoot: at a 0.1 s period, a timer at -0.02 goes on from 0.08.
  framesDelay_ += framesDelayValue_;
}

void UIMaskController::Draw() {
  if (!image_) return;
  if (maskIndex_ == 0) {
    image_->sprite = sp;
    image_->color = engine::Color::Black();
    return;
  }
  image_->sprite = SpritesCash::instance()->MaskSpriteByName(frameNames_[frameIndex_ - 1]);
}

}  // namespace game
