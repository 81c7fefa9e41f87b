/*
 * Paints a patch either straight onto a canvas or as rectangle copies through SDL. Draw() maps the
 * clip back to texels, cuts the visible part at whole texel borders into at most nine pieces and
 * hands each to Copy(), which expresses its quad as a position, an angle and a flip. Both ways of
 * painting share one output, so queued_ tells Flush() when the renderer has to catch up first.
 */
#include "engine/graphics/backend/blit_brush.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Pixels by which a turned rectangle grows on each side, to close the gaps that rounding leaves between
// tiles.
constexpr float kTurnedOverlap = 1;
// A patch this long can only be a sliver skewed across the screen.
constexpr float kMaxLength = 16384;

// Cuts a range of texels at its first and last texel border.
std::array<float, 4> Cuts(float from, float to) {
  // 2.3 to 5.6 gives 2.3, 3, 5, 5.6. Within one texel, 2.3 to 2.7 gives 2.3, 2.7, 2.7, 2.7, whose
  // empty pieces Draw() skips.
  const float first = std::min(std::ceil(from), to);
  return {from, first, std::max(std::floor(to), first), to};
}

int Round(float value) {
  return static_cast<int>(std::lrint(value));
}

SDL_Rect TexelsUnder(const Rect& piece) {
  // A piece from 2.3 to 2.7 rounds to a width of 0 but still has to copy texel 2, hence the least
  // size of 1.
  return {static_cast<int>(piece.x), static_cast<int>(piece.y), std::max(Round(piece.width), 1),
          std::max(Round(piece.height), 1)};
}

}  // namespace

void BlitBrush::Draw(const Patch& patch, const Rect& clip) {
  if (canvas_ && patch.picture) {
    Flush();
    const Rect source{patch.source.x - patch.placed.x, patch.source.y - patch.placed.y, patch.source.width,
                      patch.source.height};
    const SDL_Rect pixels{Round(clip.x), Round(clip.y), Round(clip.width), Round(clip.height)};
    canvas_->Draw(*patch.picture, source, patch.quad, patch.color, pixels, patch.smooth);
    return;
  }
  // From texels, counted from the source's corner, to the output.
  const Affine toOutput{(patch.quad[1] - patch.quad[0]) / patch.source.width,
                        (patch.quad[3] - patch.quad[0]) / patch.source.height, patch.quad[0]};
  const auto toSource = toOutput.Inverse();
  if (!toSource) return;
  const Vec2 corner = patch.source.min();
  const Rect reach = Bounds(MapRect(*toSource, clip));
  const Rect seen =
      patch.source.Intersection({reach.x + corner.x, reach.y + corner.y, reach.width, reach.height});
  if (seen.empty()) return;

  SDL_Texture* texture = patch.page->texture();
  SDL_SetTextureColorMod(texture, patch.color.r, patch.color.g, patch.color.b);
  SDL_SetTextureAlphaMod(texture, patch.color.a);

  const auto columns = Cuts(seen.x, seen.max().x);
  const auto rows = Cuts(seen.y, seen.max().y);
  const auto point = [&](std::size_t column, std::size_t row) {
    return toOutput.MapPoint(Vec2{columns[column], rows[row]} - corner);
  };
  for (std::size_t y = 0; y + 1 < rows.size(); ++y) {
    for (std::size_t x = 0; x + 1 < columns.size(); ++x) {
      const Rect piece{columns[x], rows[y], columns[x + 1] - columns[x], rows[y + 1] - rows[y]};
      if (piece.empty()) continue;
      // Neighbouring pieces get the very same corner from point(), so in an upright patch both
      // round it alike and no gap opens.
      Copy(texture, TexelsUnder(piece), {point(x, y), point(x + 1, y), point(x + 1, y + 1), point(x, y + 1)},
           IsUpright(patch.quad));
    }
  }
}

void BlitBrush::Flush() {
  if (!queued_) return;
  SDL_RenderFlush(&renderer_);
  queued_ = false;
}

void BlitBrush::Copy(SDL_Texture* texture, const SDL_Rect& source, Quad quad, bool upright) {
  if (upright) {
    for (Vec2& corner : quad) corner = {std::rint(corner.x), std::rint(corner.y)};
  }
  const Affine axes{quad[1] - quad[0], quad[3] - quad[0], {}};
  const bool mirrored = axes.determinant() < 0;
  const Vec2 across = axes.xAxis;
  // SDL can turn and flip a copy but not reverse one axis. A mirrored quad therefore starts at
  // corner 3, runs back to corner 0 and is flipped vertically.
  const Vec2 down = mirrored ? -axes.yAxis : axes.yAxis;

  const float overlap = upright ? 0 : kTurnedOverlap;
  const Vec2 origin = (mirrored ? quad[3] : quad[0]) - (across.normalized() + down.normalized()) * overlap;
  const Vec2 size{across.magnitude() + 2 * overlap, down.magnitude() + 2 * overlap};
  // Written as a negation so that NaN is turned away too.
  if (!(size.x >= 1 && size.y >= 1 && size.x + size.y < kMaxLength)) return;

  const SDL_Rect target{Round(origin.x), Round(origin.y), Round(size.x), Round(size.y)};
  // With y down a positive angle is clockwise, as SDL counts it; the pivot is the target's top
  // left corner.
  const double degrees = std::atan2(double{across.y}, double{across.x}) / std::numbers::pi * 180;
  const SDL_Point pivot{0, 0};
  SDL_RenderCopyEx(&renderer_, texture, &source, &target, degrees, &pivot,
                   mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  queued_ = canvas_ != nullptr;
}

}  // namespace engine
