#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/math/color.h"

namespace game {

// The lava's full-screen look: the share of the view below the surface painted in the lava colour over the
// picture. The pass hands it "_lavaHeight" (from the bottom, 0 to 1) and "_lavaColor".
class LavaMaterial {
 public:
  void SetFloat(const char* name, float value);
  void SetColor(const char* name, engine::Color value);

  float lavaHeight() const { return lavaHeight_; }
  engine::Color lavaColor() const { return lavaColor_; }

  // Draws over what the camera recorded, within the given screen rectangle.
  void Draw(engine::DrawList& image, const engine::Rect& screen) const;

 private:
  float lavaHeight_ = 0;
  engine::Color lavaColor_ = engine::Color::Clear();
};

}  // namespace game
