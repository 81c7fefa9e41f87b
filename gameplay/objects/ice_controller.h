#pragma once

#include "gameplay/objects/dot_controller.h"

namespace game {

// An ice block: the player's dash breaks it in passing, for a point and sometimes a coin.
class IceController : public DotController {
 public:
  int addCoinsValue = 0;  // set by the builder

 protected:
  void OnAwake() override;
  void OnReset() override;
  bool followsMagnet() const override { return false; }
};

void BuildIceTemplate(engine::GameObject& root);

}  // namespace game
