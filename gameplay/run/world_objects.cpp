/*
 * Static gateway between the run and the maze's objects: it takes them from the shared pool, sends
 * them back and passes on contact requests. Apart from ReturnAll, the methods look up the
 * component that can answer and have a fallback for an object lacking it, so callers need not know
 * what kind they hold.
 */
#include "gameplay/run/world_objects.h"

#include "gameplay/game_objects_pool.h"
#include "gameplay/game_super_object.h"
#include "gameplay/objects/dot_controller.h"
#include "gameplay/objects/light_ball_controller.h"
#include "gameplay/objects/m_spikes_trigger_controller.h"
#include "gameplay/objects/portal_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/objects/tramplin_controller.h"

namespace game {

engine::GameObject* WorldObjects::Take(const engine::GameObject& objectTemplate, engine::Transform* parent,
                                       engine::Vec2 localPosition) {
  engine::GameObject& object = GameObjectsPool::Instance()->GetGameObjectFromPool(objectTemplate);
  object.transform().SetParent(parent, false);
  object.transform().setLocalPosition(localPosition);
  // A pooled object may still carry the scale and rotation of its last use, so both are set
  // afresh.
  object.transform().setLocalScale({1, 1});
  object.transform().setLocalRotation(0);
  object.SetActive(true);
  // Reset comes last, so it runs on an active object already in its place.
  if (auto* base = object.GetComponent<GameSuperObject>()) base->Reset();
  return &object;
}

void WorldObjects::ReturnAll() {
  GameObjectsPool::Instance()->ReturnAllObjects();
}

void WorldObjects::RemoveWithEffect(engine::GameObject& object) {
  if (auto* base = object.GetComponent<GameSuperObject>()) {
    base->RemoveWithEffect(true);
  } else {
    // Without a GameSuperObject there is no removal to call, so the object is just switched off,
    // which Removed then reads as gone.
    object.SetActive(false);
  }
}

void WorldObjects::ReturnWithoutEffect(engine::GameObject& object) {
  if (auto* base = object.GetComponent<GameSuperObject>()) {
    base->RemoveWithEffect(false);
  } else {
    object.SetActive(false);
  }
}

void WorldObjects::RewardAndRemove(engine::GameObject& pickup) {
  if (auto* dot = pickup.GetComponent<DotController>()) {
    dot->AplyRewardAndRemove();
  } else {
    // A pickup that is not a dot gets no reward call and leaves with its effect.
    RemoveWithEffect(pickup);
  }
}

void WorldObjects::ResetLightBall(engine::GameObject& ball) {
  if (auto* light = ball.GetComponent<LightBallController>()) light->ResetPosition();
}

void WorldObjects::ActivateMSpikes(engine::GameObject& trigger) {
  if (auto* side = trigger.GetComponent<MSpikesTriggerController>()) side->ActivateMSpikes();
}

bool WorldObjects::TimerWallActivated(const engine::GameObject& wall) {
  const auto* timer = wall.GetComponent<TimerWallController>();
  // Anything that is not a timer wall counts as not activated.
  return timer && timer->Activated();
}

void WorldObjects::ActivateTimerWall(engine::GameObject& wall) {
  if (auto* timer = wall.GetComponent<TimerWallController>()) timer->ActivateWall();
}

engine::Vec2 WorldObjects::TramplinDirection(const engine::GameObject& tramplin) {
  const auto* springboard = tramplin.GetComponent<TramplinController>();
  // Without a springboard the answer is the diagonal (1, 1), not zero.
  return springboard ? springboard->direction : engine::Vec2{1, 1};
}

void WorldObjects::ActivateTramplin(engine::GameObject& tramplin) {
  if (auto* springboard = tramplin.GetComponent<TramplinController>()) springboard->ActivateTramplin();
}

engine::GameObject* WorldObjects::PortalPartner(const engine::GameObject& portal) {
  const auto* gate = portal.GetComponent<PortalController>();
  return gate ? gate->pairedPortal.get() : nullptr;
}

bool WorldObjects::Removed(const engine::GameObject& object) {
  const auto* base = object.GetComponent<GameSuperObject>();
  // The fallback checks the whole hierarchy, so an object under an inactive parent also counts as
  // removed.
  return base ? base->removed() : !object.activeInHierarchy();
}

}  // namespace game
