#include "engine/graphics/backend/geometry_brush.h"

namespace engine {
namespace {

// Texels by which the source shrinks, so that a pixel right on an edge never samples the neighbour.
constexpr float kInset = 1.0f / 128;

constexpr std::array<std::size_t, 6> kTriangleCorners{0, 1, 2, 0, 2, 3};

}  // namespace

void GeometryBrush::Draw(const Patch& patch, const Rect& /*clip*/) {
  if (patch.page->texture() != texture_) Flush();
  texture_ = patch.page->texture();

  const float side = static_cast<float>(patch.page->side());
  const Vec2 min = (patch.source.min() + Vec2{kInset, kInset}) / side;
  const Vec2 max = (patch.source.max() - Vec2{kInset, kInset}) / side;
  const std::array<SDL_FPoint, 4> source{{{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}};
  for (const std::size_t corner : kTriangleCorners) {
    vertices_.push_back({{patch.quad[corner].x, patch.quad[corner].y}, patch.color, source[corner]});
  }
}

void GeometryBrush::Flush() {
  if (vertices_.empty()) return;
  SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace engine
