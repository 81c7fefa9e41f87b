#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Something that a canvas draws in its object's rectangle while it is enabled.
class Graphic : public Component {
 public:
  RectTransform& rectTransform() const;

  Color color = Color::White();
  // Whether a touch inside the rectangle stops here, however transparent it is.
  bool takesTouches = false;

 protected:
  void Awake() override { rectTransform(); }

  Color shownColor() const { return color * tint_; }

 private:
  friend class Button;
  friend class Canvas;

  virtual void Draw(const Affine& toScreen, DrawList& list) const = 0;
  virtual bool ClipsChildren() const { return false; }

  Color tint_ = Color::White();
  mutable Handle<RectTransform> rectTransform_;
};

}  // namespace engine
