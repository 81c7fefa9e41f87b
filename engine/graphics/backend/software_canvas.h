#pragma once

#include <vector>

#include "engine/graphics/backend/sdl_pointer.h"
#include "engine/graphics/quad.h"
#include "engine/services/picture.h"

namespace engine {

// Paints pictures straight into the pixels of a 32-bit XRGB surface, without the software renderer, tinted
// and blended as SDL blends. Upright, unturned pictures at their nearest texels are painted as SDL's software
// renderer paints them: each pixel takes the texel under its middle. Opaque texels are stored without
// blending, and a patch's texels are tinted once rather than once per pixel. Which pixels a patch covers and
// what it shows there do not depend on the clip, so a picture kept of part of a frame matches the frame
// painted anew. Turned and smoothed pictures (glyphs) are mapped back from each pixel's middle, so that SDL's
// temporary copies of them are never made.
class SoftwareCanvas {
 public:
  // Whether it can paint into a surface of this format.
  static bool Fits(const SDL_Surface& surface);

  // The surface must fit and outlive its use.
  void SetTarget(SDL_Surface* surface) { target_ = surface; }
  SDL_Surface* target() const { return target_; }

  void Clear();
  void Clear(const SDL_Rect& area);
  // Everything but the area.
  void ClearAround(const SDL_Rect& kept);
  // `source` is in texels from the picture's top left corner and `quad` where its corners go, in any turn.
  // A smooth picture weighs the four texels around each pixel's middle, as a filtered texture would.
  void Draw(const Picture& picture, const Rect& source, const Quad& quad, SDL_Color tint,
            const SDL_Rect& clip, bool smooth = false);
  // Copies a rectangle of another fitting surface to a point, as it is.
  void Copy(const SDL_Surface& from, const SDL_Rect& source, SDL_Point to);

 private:
  // A tinted texel: its colour already weighed by its alpha, and how much of what lies under it shows
  // through, out of 255.
  struct Texel {
    Uint32 rgb;
    Uint32 under;
  };

  // Upright and not turned, though it may be mirrored.
  static bool IsUnturned(const Quad& quad);
  static Texel Tint(const std::uint8_t* rgba, SDL_Color tint);
  // The texels of a picture from a first column and row on, tinted, into `texels_`.
  void TintBlock(const Picture& picture, SDL_Color tint, int firstColumn, int firstRow, std::size_t width,
                 std::size_t height);
  // The texels under the middles of `count` pixels from `first` on, of a span of `pixels` over `texels`.
  static void Sample(std::vector<int>& into, float from, float texels, int pixels, bool mirrored, int first,
                     int count, int limit);

  void DrawUnturned(const Picture& picture, const Rect& source, const Quad& quad, SDL_Color tint,
                    const SDL_Rect& clip);
  void DrawMapped(const Picture& picture, const Rect& source, const Quad& quad, SDL_Color tint,
                  const SDL_Rect& clip, bool smooth);

  SDL_Surface* target_ = nullptr;
  // Kept for their capacity.
  std::vector<int> columns_;
  std::vector<int> rows_;
  std::vector<Texel> texels_;
  std::vector<char> opaqueRows_;  // of texels_: whether a row's texels all hide what lies under them
};

}  // namespace engine
