#pragma once

#include "engine/graphics/backend/painter.h"

namespace engine {

// SDL's software renderer drawing into memory; it needs no display. The size is in pixels.
class Offscreen {
 public:
  explicit Offscreen(Vec2 size = kScreenSize);

  void Paint(const DrawList& world, const DrawList& ui);
  Picture picture() const;

 private:
  SdlPointer<SDL_Surface> surface_;
  SdlPointer<SDL_Renderer> renderer_;
  Painter painter_;
};

}  // namespace engine
