#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
 public:
  explicit SpriteRenderer(const Sprite& shown = {}) : sprite_(shown) {}

  const Sprite& sprite() const { return sprite_; }
  void setSprite(const Sprite& sprite);
  // Multiplies the sprite's.
  Color color() const { return color_; }
  void setColor(Color color);
  // About the pivot.
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip);
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip);

 private:
  bool keepsLook() const override { return true; }
  void Describe(Look& look) const override;

  // Where that rectangle of the texture lies in the world.
  Quad Place(const Rect& source) const;

  Sprite sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
