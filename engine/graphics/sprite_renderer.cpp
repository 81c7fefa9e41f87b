#include "engine/graphics/sprite_renderer.h"

namespace engine {

bool SpriteRenderer::IsSeen(const View& view) const {
  return sprite && view.Sees(Bounds(Place(sprite.rect)));
}

void SpriteRenderer::Draw(const View& view, DrawList& list) const {
  const Rect source = sprite.rect.Intersection(BoundsOf(*sprite.texture));
  if (!source.empty()) list.AddShape(view.ToScreen(Place(source)), color, sprite.texture, source);
}

Quad SpriteRenderer::Place(const Rect& source) const {
  const Vec2 corner = source.min() - sprite.rect.min() - sprite.pivot * sprite.rect.size();
  const Vec2 scale = Vec2{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f} / sprite.pixelsPerUnit;
  const Vec2 start = corner * scale;
  const Vec2 size = source.size() * scale;
  return MapRect(transform().localToWorld(), {start.x, start.y, size.x, size.y});
}

}  // namespace engine
