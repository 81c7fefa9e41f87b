#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The heads-up display's decoration that never rests: every 0.1 s one pair of pieces steps up and the other
// down, and then back, so that each piece flickers between two places 2 units apart.
class GameHudMaskController : public engine::Component {
 public:
  using Rect = engine::Handle<engine::RectTransform>;

  // Set by the template.
  std::array<Rect, 2> masksUpTransform;
  std::array<Rect, 2> masksDownTransform;
  float updateMaskTime = 0.1f;
  float shiftValue = 2;

 private:
  void Update() override;

  float updateMaskTimer_ = 0;
};

}  // namespace game
