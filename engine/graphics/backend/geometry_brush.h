#pragma once

#include <vector>

#include "engine/graphics/backend/brush.h"

namespace engine {

// For a GPU: one batch of triangles for each run of patches from the same page.
class GeometryBrush : public Brush {
 public:
  explicit GeometryBrush(SDL_Renderer& renderer) : renderer_(renderer) {}

  void Draw(const Patch& patch, const Rect& clip) override;
  void Flush() override;

 private:
  SDL_Renderer& renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
