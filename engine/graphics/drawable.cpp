#include "engine/graphics/drawable.h"

#include "engine/graphics/renderer.h"

namespace engine {

void Drawable::OnEnable() {
  Service<Renderer>().Add(*this);
}

void Drawable::OnDisable() {
  Service<Renderer>().Remove(*this);
}

}  // namespace engine
