#pragma once

#include "engine/core/game_object.h"
#include "engine/math/vec2.h"
#include "engine/physics/box_collider.h"

namespace game {

class RunContext;

// One open side of a spike-trap wall: the player's touch raises a pop-up spike there, and the side stays
// quiet until that spike has gone.
class MSpikesTriggerController : public engine::Component {
 public:
  void Reset();
  // The player touched it: a spike grows out of this side, unless Freeze runs or the lava has not started.
  void ActivateMSpikes();
  // Its spike has left the run.
  void EnableTrigger();

  engine::Handle<RunContext> gc;
  engine::Vec2 direction{1, 0};
  engine::Handle<engine::GameObject> spikesMTemplate;
  engine::Handle<engine::BoxCollider> boxCollider;

 private:
  void Awake() override { Reset(); }
};

// A trigger of one side facing that way; the spike-trap wall's template makes four.
void BuildSpikesMTrigger(engine::GameObject& trigger, engine::Vec2 direction);

}  // namespace game
