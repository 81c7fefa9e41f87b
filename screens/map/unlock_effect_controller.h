#pragma once

#include "engine/core/component.h"

namespace game {

// The burst where a stage's lock broke. Its clip calls BurstEnded as it runs out, and the effect goes with
// it: sparks left standing on the map would look like a fault.
class UnlockEffectController : public engine::Component {
 public:
  void BurstEnded();
};

}  // namespace game
