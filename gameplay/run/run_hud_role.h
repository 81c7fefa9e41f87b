#pragma once

#include "data/records.h"

namespace game {

// What the run driver asks of the heads-up display above it, which sets itself as the driver's `hud`.
class RunHudRole {
 public:
  virtual void ShowHeader() = 0;
  virtual void ShowTutorial(int stepIndex) = 0;
  virtual void ActivatePowerup(Powerup p) = 0;
  // Whether the shield button takes touches.
  virtual void SetShieldButtonPressable(bool pressable) = 0;

 protected:
  ~RunHudRole() = default;
};

}  // namespace game
