/*
 * Turns a sprite, its colour and its flips into the look that is kept between frames. Setters ask
 * for a new description only when something drawn differs, and a colour takes the shorter way
 * through MarkRecolored. Describe uses Place to find the corners in the world.
 */
#include "engine/graphics/sprite_renderer.h"

namespace engine {

void SpriteRenderer::setSprite(const Sprite& sprite) {
  // The name is no part of what is drawn.
  const bool same = sprite.texture == sprite_.texture && sprite.rect == sprite_.rect &&
                    sprite.pivot == sprite_.pivot && sprite.pixelsPerUnit == sprite_.pixelsPerUnit;
  // Stored even when nothing drawn differs, as the name may be new.
  sprite_ = sprite;
  if (!same) MarkChanged();
}

void SpriteRenderer::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkRecolored(color_);
}

void SpriteRenderer::setFlipX(bool flip) {
  if (flip == flipX_) return;
  flipX_ = flip;
  MarkChanged();
}

void SpriteRenderer::setFlipY(bool flip) {
  if (flip == flipY_) return;
  flipY_ = flip;
  MarkChanged();
}

void SpriteRenderer::Describe(Look& look) const {
  look = {};
  if (!sprite_) return;
  look.shown = true;
  look.bounds = Bounds(Place(sprite_.rect));
  // The bounds cover the whole rectangle, but only the part inside the texture is drawn.
  look.source = sprite_.rect.Intersection(BoundsOf(*sprite_.texture));
  look.drawn = !look.source.empty();
  if (look.drawn) look.quad = View::OnGrid(Place(look.source));
  look.color = color_;
  look.texture = sprite_.texture;
}

Quad SpriteRenderer::Place(const Rect& source) const {
  const Vec2 corner = source.min() - sprite_.rect.min() - sprite_.pivot * sprite_.rect.size();
  const Vec2 scale = Vec2{flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f} / sprite_.pixelsPerUnit;
  // A flip makes start and size negative: 100 pixels at 100 per unit with a central pivot run from
  // -0.5 to 0.5, flipped from 0.5 to -0.5, which swaps the corners.
  const Vec2 start = corner * scale;
  const Vec2 size = source.size() * scale;
  return MapRect(transform().localToWorld(), {start.x, start.y, size.x, size.y});
}

}  // namespace engine
