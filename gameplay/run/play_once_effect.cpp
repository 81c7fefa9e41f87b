/*
 * Takes a finished effect out of play through WorldObjects, without a removal effect.
 */
#include "gameplay/run/play_once_effect.h"

#include "gameplay/run/world_objects.h"

namespace game {

void PlayOnceEffect::Finished() {
  WorldObjects::ReturnWithoutEffect(gameObject());
}

}  // namespace game
