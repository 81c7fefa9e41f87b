#pragma once

#include <vector>
#include "engine/core/field_check.h"

#include "gameplay/objects/dot_controller.h"

namespace game {

// A story star: still for a while, then a quick twinkle, over and over. The player counts it.
class StarController : public DotController {
 public:
  std::vector<engine::Sprite> sprites;
  int frameIndex = 0;
  float animationDelay = 3;
  float animationDelayTime = 0;
  float updateSpriteTimeout = 0.05f;
  float updateSpriteTimer = 0;

  void AplyReward() override {}
  void CheckFields(engine::FieldCheck& check) const override { check.Require(sprites, "sprites"); }

 protected:
  void OnReset() override;
  void OnUpdate() override;
  bool followsMagnet() const override { return false; }
};

void BuildStarTemplate(engine::GameObject& root);

}  // namespace game
