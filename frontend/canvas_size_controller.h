#pragma once

#include "engine/core/field_check.h"
#include "engine/graphics/camera.h"

namespace game {

// Fits the camera to the screen's shape, and the canvas it sits on to the safe area of what the camera sees.
class CanvasSizeController : public engine::Component {
 public:
  // The camera's size on a screen of that width over height; most keep the scene's.
  static float OrthographicSizeFor(float aspect, float sceneSize);

  engine::Handle<engine::Camera> mCamera;

  void CheckFields(engine::FieldCheck& check) const override { check.Require(mCamera, "mCamera"); }

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace game
