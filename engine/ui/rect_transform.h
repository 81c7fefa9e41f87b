#pragma once

#include "engine/core/game_object.h"
#include "engine/math/rect.h"

namespace engine {

// The rectangle of a UI object, in canvas units. It hangs in its parent's rectangle by two anchors, given as
// shares of that rectangle, and keeps the object's local position at its pivot; moving the object through its
// Transform changes the anchored position. Every change takes effect at once, in templates too, and a change
// of size calls OnRectSizeChanged on the object's live components.
class RectTransform : public Component {
 public:
  // The object's, which is added if it has none.
  static RectTransform& Of(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
  void setAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }
  void SetAnchors(Vec2 min, Vec2 max);

  // As a share of the own rectangle.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);

  // How much larger the rectangle is than the span of its anchors.
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 delta);

  // From each anchor to its corner. Setting one leaves the other corner where it is.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
  void setOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }
  void setOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }
  void SetOffsets(Vec2 min, Vec2 max);

  // In the object's own space, where the pivot is the origin.
  const Rect& rect() const { return rect_; }
  // Sets the size delta that gives this size under the present anchors.
  void SetSize(Vec2 size);

  // Puts both anchors and the pivot at one point: {0, 1} hangs the top left corner on the parent's.
  RectTransform& Pin(Vec2 point);
  // Fills the parent but for a margin.
  RectTransform& Stretch(Vec2 margin = {});

 private:
  friend class Canvas;

  void Awake() override { Refresh(); }
  void OnParentChanged(bool keptWorldPose) override;

  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void Refresh() { Place(anchoredPosition()); }
  void Place(Vec2 anchoredPosition);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_;
  Vec2 placedAt_;  // the local position that goes with anchoredPosition_
  Rect rect_;
};

}  // namespace engine
