#pragma once

#include "engine/graphics/backend/atlas_page.h"
#include "engine/graphics/quad.h"

namespace engine {

// A tinted piece of an atlas page on its way to the output. Everything is in pixels with y down.
struct Patch {
  const AtlasPage* page;
  Rect source;
  Quad quad;  // an upright one has its corners on whole pixels
  SDL_Color color;
  // What the page holds there, for painting without the renderer.
  const Picture* picture = nullptr;
  Vec2 placed{};        // the picture's top left corner on the page
  bool smooth = false;  // filtered between texels, as a page of glyphs is
};

// How patches are handed to one kind of SDL renderer.
class Brush {
 public:
  virtual ~Brush() = default;

  // `clip` is the renderer's clip rectangle; flush before changing that.
  virtual void Draw(const Patch& patch, const Rect& clip) = 0;
  // Hands over whatever was held back.
  virtual void Flush() {}
};

}  // namespace engine
