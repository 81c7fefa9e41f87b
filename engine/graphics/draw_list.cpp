#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

constexpr Rect kGlyphReach{-0.5f, -0.5f, 2, 2};  // ems around the pen that hold any glyph

}  // namespace

void DrawList::Clear() {
  commands_.clear();
  backdropSize_ = 0;
  backdropShift_ = {};
  clip_ = ScreenRect();
}

void DrawList::AddShape(const Quad& quad, Color color, const Picture* texture, const Rect& source) {
  // Made in place: a frame records a thousand of these.
  if (color.a > 0 && Bounds(quad).Overlaps(clip_))
    commands_.emplace_back(std::in_place_type<Shape>, quad, color, texture, source);
}

void DrawList::AddGlyph(const Affine& emToScreen, Color color, const Font& font, char32_t character) {
  if (color.a > 0 && Bounds(MapRect(emToScreen, kGlyphReach)).Overlaps(clip_)) {
    commands_.emplace_back(Glyph{emToScreen, color, &font, character});
  }
}

void DrawList::SetClip(const Rect& rect) {
  if (rect == clip_) return;
  clip_ = rect;
  commands_.emplace_back(Clip{rect});
}

}  // namespace engine
