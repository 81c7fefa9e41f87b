#pragma once

#include <optional>

#include "engine/graphics/backend/sdl_pointer.h"
#include "engine/math/rect.h"
#include "engine/services/picture.h"

namespace engine {

// A square texture that pictures are packed into row by row, so that they can be drawn in one batch.
class AtlasPage {
 public:
  AtlasPage(SDL_Renderer& renderer, int side, SDL_ScaleMode filter);

  // Where the picture now lies, y down; nothing when there is no room for it.
  std::optional<Rect> Add(const Picture& picture);
  void Clear() { row_ = {}; }

  SDL_Texture* texture() const { return texture_.get(); }
  int side() const { return side_; }

 private:
  SdlPointer<SDL_Texture> texture_;
  int side_;
  SDL_Rect row_{};  // what is taken of the newest row
};

}  // namespace engine
