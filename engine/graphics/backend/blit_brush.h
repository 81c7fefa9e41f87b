#pragma once

#include "engine/graphics/backend/brush.h"
#include "engine/graphics/backend/software_canvas.h"

namespace engine {

// For the software renderer, whose triangles are slow and lose a sprite's last row and column: copies
// rectangles. Those are whole texels and get scaled before they are clipped, so a patch is first cut down to
// what can be seen, with each part texel at its edges as a rectangle of its own.
// Given a canvas on the renderer's own output, it paints every picture there itself, which is far quicker and
// takes no memory: SDL makes a temporary copy of each picture it scales, turns or tints at every copy.
class BlitBrush : public Brush {
 public:
  explicit BlitBrush(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Null: everything goes through the renderer.
  void PaintInto(SoftwareCanvas* canvas) { canvas_ = canvas; }
  // What the renderer still holds is painted before the canvas paints over it.
  void Draw(const Patch& patch, const Rect& clip) override;
  void Flush() override;

 private:
  void Copy(SDL_Texture* texture, const SDL_Rect& source, Quad quad, bool upright);

  SDL_Renderer& renderer_;
  SoftwareCanvas* canvas_ = nullptr;
  bool queued_ = false;  // whether the renderer holds copies not yet carried out
};

}  // namespace engine
