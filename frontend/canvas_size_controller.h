#pragma once

#include "engine/core/field_check.h"
#include "engine/graphics/camera.h"

namespace game {

// Fits the camera to the screen's shape, and the canvas it sits on to the safe area of what the camera sees;
// again whenever a window takes another shape.
class CanvasSizeController : public engine::Component {
 public:
  // The camera's size on a screen of that width over height; most keep the scene's.
  static float OrthographicSizeFor(float aspect, float sceneSize);

  engine::Handle<engine::Camera> mCamera;

  void CheckFields(engine::FieldCheck& check) const override { check.Require(mCamera, "mCamera"); }

 private:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void FitCamera();
  void FitCanvas();

  float sceneSize_ = 0;  // the camera's size as the scene gave it
  float fittedAspect_ = 0;
};

}  // namespace game
