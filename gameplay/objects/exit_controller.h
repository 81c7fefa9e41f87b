#pragma once

#include <vector>
#include "engine/core/field_check.h"

#include "gameplay/objects/dot_controller.h"

namespace game {

// The story exit, and the arcade zone exit: a looping picture that ends the stage or the zone on touch.
class ExitController : public DotController {
 public:
  std::vector<engine::Sprite> sprites;
  int frameIndex = 0;
  float updateSpriteTimeout = 0.1f;
  float updateSpriteTimer = 0;

  void AplyReward() override {}
  void CheckFields(engine::FieldCheck& check) const override { check.Require(sprites, "sprites"); }

 protected:
  void OnReset() override;
  void OnUpdate() override;
  bool followsMagnet() const override { return false; }
};

void BuildExitTemplate(engine::GameObject& root);
void BuildZoneExitTemplate(engine::GameObject& root);

}  // namespace game
