#pragma once

#include "engine/graphics/backend/brush.h"

namespace engine {

// For the software renderer, whose triangles are slow and lose a sprite's last row and column: copies
// rectangles. Those are whole texels and get scaled before they are clipped, so a patch is first cut down to
// what can be seen, with each part texel at its edges as a rectangle of its own.
class BlitBrush : public Brush {
 public:
  explicit BlitBrush(SDL_Renderer& renderer) : renderer_(renderer) {}

  void Draw(const Patch& patch, const Rect& clip) override;

 private:
  void Copy(SDL_Texture* texture, const SDL_Rect& source, Quad quad, bool upright);

  SDL_Renderer& renderer_;
};

}  // namespace engine
