#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(const Sprite& shown = {}) : sprite(shown) {}

  Sprite sprite;
  Color color = Color::White();  // multiplies the sprite's
  bool flipX = false;            // about the pivot
  bool flipY = false;

 private:
  bool IsSeen(const View& view) const override;
  void Draw(const View& view, DrawList& list) const override;

  // Where that rectangle of the texture lies in the world.
  Quad Place(const Rect& source) const;
};

}  // namespace engine
