#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/backend/glyph_cache.h"
#include "engine/graphics/backend/software_canvas.h"
#include "engine/graphics/draw_list.h"

namespace engine {

class BlitBrush;

// Carries out draw lists on an SDL renderer, at that renderer's resolution. The renderer must outlive it.
class Painter {
 public:
  explicit Painter(SDL_Renderer& renderer);

  // The largest rectangle of the screen's shape in the middle of an area, on whole pixels.
  static Rect Letterbox(Vec2 area);

  // Draws a whole frame, letterboxed in black. `output` may be the software renderer's own pixels, which it
  // then paints into directly where it can.
  void Paint(const DrawList& world, const DrawList& ui, SDL_Surface* output = nullptr);

 private:
  struct Placement {
    const AtlasPage* page;
    Rect area;
    bool opaque;  // every texel
  };

  void Run(const DrawList::Shape& shape);
  void Run(const DrawList::Glyph& glyph);
  void Run(const DrawList::Clip& clip);
  // Paints the world's backdrop, from the picture kept of it where nothing in it changed; the commands it
  // took care of.
  std::size_t PaintBackdrop(const DrawList& world, int width, int height);
  // Where a frame's first command paints over every pixel, whatever lay there, in output pixels.
  std::optional<SDL_Rect> OpaqueCover(const DrawList::Command& command);
  // Where only some shapes of the backdrop kept on the canvas changed, the pixels to paint anew for them,
  // each once, in `dirty_`.
  bool FindChanges(std::span<const DrawList::Command> backdrop, const Affine& toKept);
  const Placement& Place(const Picture& texture);

  SDL_Renderer& renderer_;
  std::unique_ptr<Brush> brush_;
  BlitBrush* blitBrush_;  // the brush, without a GPU
  SoftwareCanvas canvas_;
  GlyphCache glyphs_;
  std::deque<AtlasPage> pages_;
  std::unordered_map<const Picture*, Placement> placements_;
  const Picture white_{1, 1, {255, 255, 255, 255}};
  Affine toOutput_;
  Rect frame_;  // what clipping leaves at most, in output pixels
  Rect clip_;

  // The software renderer's picture of the backdrop last painted, and what it was painted from.
  bool keepsBackdrop_;
  SdlPointer<SDL_Texture> backdrop_;
  SdlPointer<SDL_Surface> backdropPixels_;  // instead, where the canvas paints it
  bool backdropOnCanvas_ = false;
  // Kept for their capacity: where each command of the backdrop paints, and what to paint anew.
  std::vector<SDL_Rect> backdropBounds_;
  std::vector<SDL_Rect> dirty_;
  std::vector<DrawList::Command> backdropCommands_;
  Affine backdropToOutput_;
};

}  // namespace engine
