#pragma once

#include <string_view>

#include "engine/math/rect.h"
#include "engine/services/picture.h"

namespace engine {

inline Rect BoundsOf(const Picture& texture) {
  return {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
}

// A rectangle of a texture. A plain value, cheap to copy and to cut anew; Sprites owns what it points to.
struct Sprite {
  const Picture* texture = nullptr;
  Rect rect;               // texture pixels from the bottom left corner; outside the texture is transparent
  Vec2 pivot{0.5f, 0.5f};  // as a share of the rectangle
  float pixelsPerUnit = 100;
  float border = 0;  // the pixels at each edge that an Image does not stretch (nine-slice)
  std::string_view name;

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  // In world units.
  Vec2 size() const { return rect.size() / pixelsPerUnit; }

  Sprite WithRect(Rect value) const { return With(&Sprite::rect, value); }
  Sprite WithPivot(Vec2 value) const { return With(&Sprite::pivot, value); }
  Sprite WithBorder(float value) const { return With(&Sprite::border, value); }

 private:
  template <class T>
  Sprite With(T Sprite::*field, T value) const {
    Sprite changed = *this;
    changed.*field = value;
    return changed;
  }
};

}  // namespace engine
