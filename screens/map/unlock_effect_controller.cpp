/*
 * Removes the burst's whole object once its clip has ended.
 */
#include "screens/map/unlock_effect_controller.h"

#include "engine/core/scene.h"

namespace game {

void UnlockEffectController::BurstEnded() {
  engine::Destroy(gameObject());
}

}  // namespace game
