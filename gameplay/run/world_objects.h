#pragma once

#include "engine/core/game_object.h"
#include "engine/math/vec2.h"

namespace game {

// What the run driver and the player ask of the maze's objects, by object, whatever their kind: taking an
// object from the pool and giving it back, a pickup's reward, and the few questions the contacts need.
class WorldObjects {
 public:
  // A copy of the template from the pool, placed at a local position in the parent, scale 1, reset.
  static engine::GameObject* Take(const engine::GameObject& objectTemplate, engine::Transform* parent,
                                  engine::Vec2 localPosition);
  // Gives back every pooled object still out; a new run starts clean.
  static void ReturnAll();
  static void RemoveWithEffect(engine::GameObject& object);
  static void ReturnWithoutEffect(engine::GameObject& object);
  // A pickup credits what it gives and leaves.
  static void RewardAndRemove(engine::GameObject& pickup);
  static void ResetLightBall(engine::GameObject& ball);
  // A side of a spike-trap wall touched: its pop-up spike comes out.
  static void ActivateMSpikes(engine::GameObject& trigger);
  static bool TimerWallActivated(const engine::GameObject& wall);
  static void ActivateTimerWall(engine::GameObject& wall);
  static engine::Vec2 TramplinDirection(const engine::GameObject& tramplin);
  static void ActivateTramplin(engine::GameObject& tramplin);
  // The other portal of a pair; null for one without a partner.
  static engine::GameObject* PortalPartner(const engine::GameObject& portal);
  // Given back to the pool, or taken already.
  static bool Removed(const engine::GameObject& object);
};

}  // namespace game
