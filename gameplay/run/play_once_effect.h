#pragma once

#include "engine/core/game_object.h"

namespace game {

// A flip-book effect that plays its clip once and then leaves the run; its animator's last clip event
// calls `Finished`.
class PlayOnceEffect : public engine::Component {
 public:
  void Finished();
};

}  // namespace game
