#pragma once

#include "engine/core/game_object.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/math/vec2.h"
#include "gameplay/run_context.h"

namespace game {

class RotorController;

// The base of every object placed in the maze. The pool makes and recycles it: take, place, Reset (live),
// RemoveWithEffect (back in the pool). It runs its hooks only while live and the run is not paused, and it
// removes itself once it has fallen far below the player.
class GameSuperObject : public engine::Component {
 public:
  // How far below the player an object may fall before it goes back to the pool, in world units.
  static constexpr float kCullDistance = 6.0f;

  // Binds the object to the live run and lets the subclass set its state. Call it after placing.
  void Reset();
  // Ends the object's life and hands it back to the pool. Does nothing for an object already given back.
  void RemoveWithEffect(bool addEffect);
  bool removed() const { return !gc; }

  // A rotor carrying this tile made a quarter turn: +1 clockwise, -1 the other way.
  virtual void OnRotated(int /*direction*/) {}

  engine::Handle<RunContext> gc;
  engine::Handle<engine::GameObject> playerTransform;  // the player's object while live
  engine::Handle<engine::ParticleEmitter> ps;
  engine::Handle<RotorController> rc;
  float tileSize = 0;

 protected:
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnReset() {}
  virtual void OnUpdate() {}
  // In place of OnUpdate while the run is paused, for what must not go on as it was (a loop's sound).
  virtual void OnPausedUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnRemove(bool /*addEffect*/) {}

  // Whether `other` lies less than a tile (less reduceDistance) ahead along every non-zero axis of direction.
  bool CollidedWithTransformAndDirection(const engine::Transform& other, engine::Vec2 direction,
                                         float reduceDistance) const;
  // The player's world position; the origin while not live.
  engine::Vec2 playerPosition() const;

 private:
  friend class GameObjectsPool;

  void Awake() final;
  void Start() final { OnStart(); }
  void Update() final;
  void FixedUpdate() final;

  // The pool's bookkeeping: the template the object was made from and its place on the pool's list of
  // objects handed out (-1 while free).
  const engine::GameObject* poolTemplate_ = nullptr;
  int outIndex_ = -1;
};

}  // namespace game
