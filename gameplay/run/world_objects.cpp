#include "gameplay/run/world_objects.h"

#include "engine/core/scene.h"

namespace game {

engine::GameObject* WorldObjects::Take(const engine::GameObject& objectTemplate, engine::Transform* parent,
                                       engine::Vec2 localPosition) {
  engine::GameObject& object = engine::Instantiate(objectTemplate, parent);
  object.transform().setLocalPosition(localPosition);
  object.transform().setLocalScale({1, 1});
  object.SetActive(true);
  return &object;
}

void WorldObjects::ReturnAll() {}

void WorldObjects::RemoveWithEffect(engine::GameObject& object) {
  object.SetActive(false);
}

void WorldObjects::ReturnWithoutEffect(engine::GameObject& object) {
  object.SetActive(false);
}

void WorldObjects::RewardAndRemove(engine::GameObject& pickup) {
  RemoveWithEffect(pickup);
}

void WorldObjects::ReplaceDotWithCoin(engine::GameObject& dot) {
  RemoveWithEffect(dot);
}

void WorldObjects::ResetLightBall(engine::GameObject& /*ball*/) {}

bool WorldObjects::TimerWallActivated(const engine::GameObject& /*wall*/) {
  return false;
}

void WorldObjects::ActivateTimerWall(engine::GameObject& /*wall*/) {}

engine::Vec2 WorldObjects::TramplinDirection(const engine::GameObject& /*tramplin*/) {
  return {1, 1};
}

void WorldObjects::ActivateTramplin(engine::GameObject& /*tramplin*/) {}

engine::GameObject* WorldObjects::PortalPartner(const engine::GameObject& /*portal*/) {
  return nullptr;
}

}  // namespace game
