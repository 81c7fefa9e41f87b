#pragma once

#include <deque>
#include <map>
#include <optional>
#include <tuple>

#include "engine/graphics/backend/brush.h"
#include "engine/ui/font.h"

namespace engine {

// The glyphs drawn lately, on one atlas page that starts afresh when it is full.
class GlyphCache {
 public:
  struct Entry {
    Rect source;  // on the page; empty for a glyph without ink
    Rect ink;     // pixels from the pen, y up
    // What the page holds there: white, with the coverage as alpha and a clear margin. Good until the page
    // starts afresh.
    const Picture* picture = nullptr;
  };

  // The brush is flushed before glyphs that it may still need are overwritten.
  GlyphCache(SDL_Renderer& renderer, Brush& brush) : renderer_(renderer), brush_(brush) {}

  // The size at which to rasterise for a size on the output: the nearest for small text, coarser steps up to
  // a limit for large text.
  static int RasterSize(float pixelsPerEm);

  Entry Get(const Font& font, char32_t character, int rasterSize);
  // There once Get has been called.
  const AtlasPage& page() const { return *page_; }

 private:
  Entry Add(const Font::Bitmap& bitmap);

  SDL_Renderer& renderer_;
  Brush& brush_;
  std::optional<AtlasPage> page_;
  std::deque<Picture> pictures_;  // what the page holds, for painting without the renderer
  std::map<std::tuple<char32_t, int, const Font*>, Entry> entries_;
};

}  // namespace engine
