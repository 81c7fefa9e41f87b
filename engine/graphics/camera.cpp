/*
 * Enabled cameras stack up in the Renderer's list, so disabling the main one hands the view back
 * to the one enabled before it.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/renderer.h"

namespace engine {

Camera* Camera::main() {
  const auto& cameras = Service<Renderer>().cameras_;
  return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable() {
  Service<Renderer>().cameras_.push_back(this);
}

void Camera::OnDisable() {
  std::erase(Service<Renderer>().cameras_, this);
}

}  // namespace engine
