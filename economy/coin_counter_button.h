#pragma once

#include "engine/core/game_object.h"

namespace game {

// The coin counter's plus button: the coins page of the screen below, else the coins popup.
class CoinCounterButton : public engine::Component {
 public:
  void BtnDown();
  void BtnMoreCoinsPressed();
};

}  // namespace game
