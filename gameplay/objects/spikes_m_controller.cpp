#include "gameplay/objects/spikes_m_controller.h"

#include "gameplay/objects/template_parts.h"

namespace game {

void BuildSpikesMTrigger(engine::GameObject& trigger) {
  trigger.setTag("mSpikes");
  AddTileCollider(trigger, 0);
  trigger.AddComponent<SpikesMController>();
}

}  // namespace game
