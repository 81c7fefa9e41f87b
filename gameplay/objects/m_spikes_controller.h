#pragma once

#include <array>
#include "engine/core/field_check.h"

#include "gameplay/objects/wall_controller.h"

namespace game {

// A spike-trap wall: a wall whose open sides carry pop-up spike triggers. It pulses in the enemy colour and
// freezes with the Freeze.
class MSpikesController : public WallController {
 public:
  enum Side { kTriggerUp, kTriggerLeft, kTriggerRight, kTriggerDown };

  engine::Color SpritesColor() const override;
  void CheckFields(engine::FieldCheck& check) const override {
    check.Require(spikeTriggers, "spikeTriggers");
  }

  std::array<engine::Handle<engine::GameObject>, 4> spikeTriggers;  // up, left, right, down

 protected:
  void OnReset() override;
};

void BuildMSpikesTemplate(engine::GameObject& root);

}  // namespace game
