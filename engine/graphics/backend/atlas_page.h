#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/backend/sdl_pointer.h"
#include "engine/math/rect.h"
#include "engine/services/picture.h"

namespace engine {

// A square texture that pictures are packed into row by row, so that they can be drawn in one batch. The
// texture is only made, and the pictures copied into it, when the renderer first needs it: where the canvas
// paints every picture itself, it never does, which spares clearing and filling 16 MiB at start-up.
class AtlasPage {
 public:
  AtlasPage(SDL_Renderer& renderer, int side, SDL_ScaleMode filter);

  // Where the picture now lies, y down; nothing when there is no room for it. The picture must live until the
  // page is cleared or goes.
  std::optional<Rect> Add(const Picture& picture);
  void Clear();

  // Made on first use.
  SDL_Texture* texture() const;
  int side() const { return side_; }

 private:
  struct Placed {
    const Picture* picture;
    SDL_Rect place;
  };

  void Upload(const Picture& picture, const SDL_Rect& place) const;

  SDL_Renderer& renderer_;
  SDL_ScaleMode filter_;
  int side_;
  mutable SdlPointer<SDL_Texture> texture_;
  mutable std::vector<Placed> waiting_;  // added before the texture was made
  SDL_Rect row_{};                       // what is taken of the newest row
};

}  // namespace engine
