#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite stretched over the rectangle, in nine slices if it has a border; without a sprite, plain colour.
class Image : public Graphic {
 public:
  enum class Edge { Left, Right, Bottom, Top };

  explicit Image(const Sprite& shown = {}) : sprite(shown) { takesTouches = true; }

  // The sprite's size in canvas units.
  Vec2 nativeSize() const;
  // Does nothing without a sprite.
  void SetNativeSize();

  Sprite sprite;
  float fillAmount = 1;  // the share of the picture that shows, counted from fillOrigin
  Edge fillOrigin = Edge::Left;

 private:
  void Draw(const Affine& toScreen, DrawList& list) const override;
  Rect Filled(const Rect& rect) const;
};

}  // namespace engine
