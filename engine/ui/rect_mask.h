#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// Confines the pictures and touches of its object's descendants to its rectangle (if that is turned, to the
// upright box around it).
class RectMask : public Graphic {
 private:
  void Draw(const Affine& /*toScreen*/, DrawList& /*list*/) const override {}
  bool ClipsChildren() const override { return true; }
};

}  // namespace engine
