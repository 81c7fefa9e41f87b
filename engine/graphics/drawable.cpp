/*
 * Ties a drawable's place in the Renderer to its being enabled, and passes changes on to the kept
 * drawables by slot.
 */
#include "engine/graphics/drawable.h"

#include "engine/graphics/renderer.h"

namespace engine {

// The slot, list position and enable number stay at their defaults: with the original's slot, a
// copy's changes would mark the original.
Drawable::Drawable(const Drawable& original)
    : Component(original),
      sortingLayer_(original.sortingLayer_),
      sortingOrder_(original.sortingOrder_),
      isStatic_(original.isStatic_) {}

void Drawable::setSortingLayer(int layer) {
  // An equal value stops here, since a mark costs a new Describe at the next refresh.
  if (layer == sortingLayer_) return;
  sortingLayer_ = layer;
  MarkChanged();
}

void Drawable::setSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  MarkChanged();
}

void Drawable::setStatic(bool value) {
  if (value == isStatic_) return;
  isStatic_ = value;
  MarkChanged();
}

void Drawable::OnEnable() {
  Service<Renderer>().Add(*this);
}

void Drawable::OnDisable() {
  Service<Renderer>().Remove(*this);
}

void Drawable::MarkChanged() {
  if (keptSlot_ != kNotKept) Service<Renderer>().kept_.MarkChanged(keptSlot_);
}

void Drawable::MarkRecolored(const Color& color) {
  if (keptSlot_ != kNotKept) Service<Renderer>().kept_.Recolor(keptSlot_, color);
}

}  // namespace engine
