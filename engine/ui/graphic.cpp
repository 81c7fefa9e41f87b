/*
 * Finds a graphic's rectangle on first use and keeps the handle.
 */
#include "engine/ui/graphic.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
  if (!rectTransform_) rectTransform_ = RectTransform::Of(gameObject());
  return *rectTransform_;
}

}  // namespace engine
