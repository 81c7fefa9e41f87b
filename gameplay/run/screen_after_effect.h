#pragma once

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "gameplay/run/lava_material.h"

namespace game {

class GameController;

// Paints the lava over the whole view once the camera has rendered, from the bottom edge up to the lava
// surface. Sits on the main camera; with it switched off the lava shows as tinted sprites instead.
class ScreenAfterEffect : public engine::Component {
 public:
  LavaMaterial material;
  engine::Handle<engine::Camera> mCamera;
  float cameraSize = 0;
  float cameraHeight = 0;

  // The share of the view below the lava surface at a surface height relative to the camera holder.
  float ShareBelow(float lavaHeight) const;

 private:
  void Awake() override;
  void OnAfterRender() override;

  engine::Handle<GameController> gc;
};

}  // namespace game
