#pragma once

#include "engine/core/component.h"

namespace game {

// A shop block of the player's level. It has nothing to do: what it shows is set by its template.
class BlockLevelController : public engine::Component {
 protected:
  void Start() override {}
  void Update() override {}
};

}  // namespace game
