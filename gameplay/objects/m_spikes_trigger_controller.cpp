/*
 * Guards one wall side with its collider as the ready flag: enabled means a touch can raise a
 * spike, disabled means one is already out. ActivateMSpikes turns it off and takes a spike from
 * the pool, and EnableTrigger or Reset turns it on again.
 */
#include "gameplay/objects/m_spikes_trigger_controller.h"

#include "engine/core/scene.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/spikes_m_controller.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/run_context.h"

namespace game {

void MSpikesTriggerController::Reset() {
  gc = RunContext::instance;
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
  if (boxCollider) boxCollider->setEnabled(true);
}

void MSpikesTriggerController::ActivateMSpikes() {
  if (!gc || gc->IsPowerupActive(Powerup::Freeze) || !gc->lavaActive) return;
  if (!boxCollider || !boxCollider->enabled() || !spikesMTemplate) return;
  boxCollider->setEnabled(false);
  engine::Transform* wall = transform().parent();
  engine::GameObject& spike = GameObjectsPool::Instance()->GetGameObjectFromPool(*spikesMTemplate);
  // The spike becomes a sibling of the wall, not its child, so the world position has to be set
  // after the new parent.
  spike.transform().SetParent(wall ? wall->parent() : nullptr, false);
  spike.transform().setPosition(transform().position());
  if (auto* controller = spike.GetComponent<SpikesMController>()) {
    // Both are handed over before Reset, so the spike starts with its side and its trigger already
    // known.
    controller->direction = direction;
    controller->trigger = this;
    controller->Reset();
  }
}

void MSpikesTriggerController::EnableTrigger() {
  if (boxCollider) boxCollider->setEnabled(true);
}

void BuildSpikesMTrigger(engine::GameObject& trigger, engine::Vec2 direction) {
  trigger.setTag("mSpikes");
  auto& controller = trigger.AddComponent<MSpikesTriggerController>();
  controller.direction = direction;
  controller.boxCollider = AddTileCollider(trigger, 0);
  controller.spikesMTemplate = engine::Template(&BuildSpikesMTemplate);
}

}  // namespace game
