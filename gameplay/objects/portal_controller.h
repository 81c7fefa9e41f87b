#pragma once

#include "gameplay/objects/coin_controller.h"

namespace game {

// One end of a portal pair; the player comes out at the other.
class PortalController : public CoinController {
 public:
  engine::Handle<engine::GameObject> pairedPortal;  // set by the builder; null while unpaired

  void AplyReward() override {}

 protected:
  void OnReset() override;
  bool followsMagnet() const override { return false; }
};

void BuildPortalTemplate(engine::GameObject& root);

}  // namespace game
