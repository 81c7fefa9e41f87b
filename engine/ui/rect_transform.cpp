/*
 * Works out a UI object's rectangle from its anchors, pivot, size delta and the parent's
 * rectangle. The setters end in Place, which alone writes the local position and rect_ and then
 * refreshes the child rectangles, so a change has run down the tree before the setter returns.
 * Setters of several values store them first, so that the last call places the object with all of
 * them.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& RectTransform::Of(GameObject& object) {
  RectTransform* found = object.GetComponent<RectTransform>();
  return found ? *found : object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refresh();
}

void RectTransform::setPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refresh();
}

Vec2 RectTransform::anchoredPosition() const {
  // Adds any move made through the Transform since the last Place: placed at 50 for an anchored 10
  // and then moved to 70, it answers 30.
  return anchoredPosition_ + (transform().localPosition() - placedAt_);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  Place(position);
}

void RectTransform::setSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  Place(min + sizeDelta_ * pivot_);
}

void RectTransform::SetSize(Vec2 size) {
  // In a parent 400 wide with anchors at 0 and 1, a width of 300 needs a delta of -100.
  setSizeDelta(size - ParentRect().size() * (anchorMax_ - anchorMin_));
}

RectTransform& RectTransform::Pin(Vec2 point) {
  pivot_ = point;
  SetAnchors(point, point);
  return *this;
}

RectTransform& RectTransform::Stretch(Vec2 margin) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  SetOffsets(margin, -margin);
  return *this;
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
  // If the world pose was kept, the local position is already right and the anchored position is
  // derived from it; otherwise the old anchored position is applied in the new parent.
  Place(keptWorldPose ? transform().localPosition() - AnchorPoint(ParentRect()) : anchoredPosition());
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  const RectTransform* outer = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  // Without an outer rectangle the anchors all fall on the origin and the size is the size delta
  // alone.
  return outer ? outer->rect_ : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  return parent.min() + parent.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Place(Vec2 anchoredPosition) {
  const Rect parent = ParentRect();
  anchoredPosition_ = anchoredPosition;
  placedAt_ = AnchorPoint(parent) + anchoredPosition;
  transform().setLocalPosition(placedAt_);

  const Vec2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // Children depend on rect_ alone, so a mere move ends here.
  if (rect == rect_) return;
  const bool resized = size != rect_.size();
  // Stored before the children refresh, as they read it through ParentRect.
  rect_ = rect;

  for (int i = 0; i < transform().childCount(); ++i) {  // by index, as a hook may change the children
    if (auto* child = transform().GetChild(i).gameObject().GetComponent<RectTransform>()) child->Refresh();
  }
  if (resized) gameObject().Notify(&Component::OnRectSizeChanged);
}

}  // namespace engine
