#pragma once

#include "engine/core/game_object.h"

namespace game {

// The energy counter's add button: the refill popup.
class EnergyCounterButton : public engine::Component {
 public:
  void BtnDown();
  void BtnRefillEnergyPressed();
};

}  // namespace game
