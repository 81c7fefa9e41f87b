/*
 * Runs the life of a maze object and calls the subclass's hooks at each stage. Reset sets gc, and
 * a set gc is what makes the object live: without it Update and FixedUpdate do nothing.
 * RemoveWithEffect clears it again before the pool gets the object.
 */
#include "gameplay/game_super_object.h"

#include "data/data_manager.h"
#include "gameplay/game_objects_pool.h"

namespace game {

void GameSuperObject::Awake() {
  tileSize = DataManager::tileSize;
  ps = GetComponent<engine::ParticleEmitter>();
  OnAwake();
}

void GameSuperObject::Reset() {
  gc = RunContext::instance;
  playerTransform = gc ? gc->player : nullptr;
  OnReset();
  if (ps) ps->Play();
}

void GameSuperObject::RemoveWithEffect(bool addEffect) {
  // A pooled object that is not out has been given back already: a second give-back would file it twice.
  if (poolTemplate_ && outIndex_ < 0) return;
  // The hook runs first, while gc, rc and the player can still be used.
  OnRemove(addEffect);
  rc = nullptr;
  playerTransform = nullptr;
  gc = nullptr;
  if (ps) ps->Clear();
  if (poolTemplate_) GameObjectsPool::Instance()->AddGameObject(*this);
}

engine::Vec2 GameSuperObject::playerPosition() const {
  const engine::GameObject* player = playerTransform.get();
  return player ? player->transform().position() : engine::Vec2{};
}

void GameSuperObject::Update() {
  if (!gc) return;
  if (gc->gamePaused) {
    OnPausedUpdate();
    return;
  }
  OnUpdate();
}

void GameSuperObject::FixedUpdate() {
  if (!gc || gc->gamePaused) return;
  // With the player at height 10, an object at 3.9 is 6.1 below and goes.
  if (playerTransform && playerPosition().y - transform().position().y > kCullDistance) {
    RemoveWithEffect(false);
    return;
  }
  OnFixedUpdate();
}

bool GameSuperObject::CollidedWithTransformAndDirection(const engine::Transform& other,
                                                        engine::Vec2 direction, float reduceDistance) const {
  // With a tile of 1 and a reduction of 0.2, something 0.7 ahead counts and 0.9 does not. Only
  // distance ahead is limited, so what lies behind passes.
  const float reach = tileSize - reduceDistance;
  const engine::Vec2 self = transform().position();
  const engine::Vec2 them = other.position();
  if (direction.x > 0 && them.x - self.x >= reach) return false;
  if (direction.y > 0 && them.y - self.y >= reach) return false;
  if (direction.x < 0 && self.x - them.x >= reach) return false;
  if (direction.y < 0 && self.y - them.y >= reach) return false;
  return true;
}

}  // namespace game
