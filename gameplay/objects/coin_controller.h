#pragma once

#include <vector>
#include "engine/core/field_check.h"

#include "gameplay/objects/dot_controller.h"

namespace game {

// A coin: a dot that also credits a coin, showing the run's shared coin frame.
class CoinController : public DotController {
 public:
  std::vector<engine::Sprite> sprites;
  int frameIndex = -1;
  float updateSpriteTimeout = 0.1f;
  float updateSpriteTimer = 0;

  void CheckFields(engine::FieldCheck& check) const override { check.Require(sprites, "sprites"); }

 protected:
  void OnAwake() override;
  void OnReset() override;
  void OnUpdate() override;

  void UpdateFrame();
};

void BuildCoinTemplate(engine::GameObject& root);

}  // namespace game
