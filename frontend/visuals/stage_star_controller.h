#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace game {

// A sparkle that plays its pictures once and keeps the last, on a star of a stage button or a results popup.
// Nothing of the world objects' base is needed by it: it is never pooled or placed into a run.
class StageStarController : public engine::Component {
 public:
  // Set by the template.
  float animationRate = 20;
  std::vector<engine::Sprite> sprites;

 private:
  void Start() override;
  engine::Routine Play();
};

}  // namespace game
