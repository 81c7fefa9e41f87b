#pragma once

#include "engine/core/game_object.h"

namespace game {

// The lava as tinted sprites: every 0.05 s they take the run driver's lava colour.
class ImageLavaController : public engine::Component {
 public:
  void UpdateColor();

 private:
  void Start() override;
};

}  // namespace game
