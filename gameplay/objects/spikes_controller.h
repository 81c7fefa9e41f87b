#pragma once

#include "engine/core/field_check.h"
#include "gameplay/objects/wall_controller.h"

namespace game {

// A green spike block: lethal to touch. It takes its green once, when placed.
class SpikesController : public WallController {
 public:
  engine::Color SpritesColor() const override { return gc->greenColor; }
  // One picture of its own in place of quarters.
  void CheckFields(engine::FieldCheck& /*check*/) const override {}

 protected:
  bool refreshesColor() const override { return false; }
};

void BuildSpikesTemplate(engine::GameObject& root);

}  // namespace game
