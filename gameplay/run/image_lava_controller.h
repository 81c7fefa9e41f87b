#pragma once

#include "engine/core/game_object.h"

namespace game {

// The lava as tinted sprites: every 0.05 s they take the run driver's lava colour. Only while the camera's
// full-screen lava pass is off; with it on, the pass paints the lava and the sprites stay hidden.
class ImageLavaController : public engine::Component {
 public:
  void UpdateColor();

  bool updateColor = true;

 private:
  void Start() override;
};

}  // namespace game
