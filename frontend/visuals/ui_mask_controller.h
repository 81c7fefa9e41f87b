#pragma once

#include <array>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace game {

// A mask's picture on a shop card or the prize wheel, at rest on frame 6 or running through its idle frames.
// Mask 0 shows the placeholder as a black silhouette.
class UIMaskController : public engine::Component {
 public:
  int maskIndex() const { return maskIndex_; }
  void setMaskIndex(int index);

  // Stopping shows frame 6 at once; starting goes on from the frame shown.
  void AnimateMask(bool animate);
  void UnlockMask() { AnimateMask(true); }

  int frameIndex() const { return frameIndex_; }

  // Set by the template.
  engine::Sprite sp;
  float animationRate = 10;  // frames per second

 private:
  static constexpr int kFramesCount = 6;

  void Start() override;
  void Update() override;
  void Draw();

  int maskIndex_ = 0;
  bool animate_ = false;
  int frameIndex_ = kFramesCount;
  float framesDelayValue_ = 0;
  float framesDelay_ = 0;
  std::string maskName_;
  std::array<std::string, kFramesCount> frameNames_;  // made once, as the animation draws ten times a second
  engine::Handle<engine::Image> image_;
};

}  // namespace game
