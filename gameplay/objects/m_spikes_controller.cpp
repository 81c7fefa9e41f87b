/*
 * Extends the wall with four child triggers, one per side, and switches each on or off at reset
 * according to the neighbouring tile. Side numbers index spikeTriggers, kSideNeighbour, kSideSteps
 * and kNames alike, so their order of up, left, right, down has to change in all of them together.
 */
#include "gameplay/objects/m_spikes_controller.h"

#include "gameplay/objects/m_spikes_trigger_controller.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

engine::Color MSpikesController::SpritesColor() const {
  return gc->IsPowerupActive(Powerup::Freeze) ? gc->freezeColor : gc->mSpikesColor();
}

void MSpikesController::OnReset() {
  WallController::OnReset();
  // A trigger only on a side with no wall.
  constexpr std::array<int, 4> kSideNeighbour{kUp, kLeft, kRight, kDown};
  for (std::size_t side = 0; side < spikeTriggers.size(); ++side) {
    if (!spikeTriggers[side]) continue;
    // Both ways are set, since a wall used again may have other neighbours than before.
    spikeTriggers[side]->SetActive(neighbours[static_cast<std::size_t>(kSideNeighbour[side])] == 0);
  }
  // Reaches inactive triggers as well, and re-enables colliders that a raised spike had left off.
  for (const auto& trigger : spikeTriggers) {
    if (auto* controller = trigger ? trigger->GetComponent<MSpikesTriggerController>() : nullptr)
      controller->Reset();
  }
}

void BuildMSpikesTemplate(engine::GameObject& root) {
  NameTile(root, "mSpikesWall", "wall");
  AddTileSprite(root, MazeSprite("mspikes_wall"), kWallOrder);
  AddTileCollider(root, kSolidLayer);
  auto& wall = root.AddComponent<MSpikesController>();
  const float tile = 0.12f;
  constexpr std::array<engine::Vec2, 4> kSideSteps{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};
  constexpr std::array<std::string_view, 4> kNames{"trigger up", "trigger left", "trigger right",
                                                   "trigger down"};
  for (std::size_t side = 0; side < kSideSteps.size(); ++side) {
    engine::GameObject& trigger = root.AddChild(kNames[side]);
    trigger.transform().setLocalPosition(kSideSteps[side] * tile);
    BuildSpikesMTrigger(trigger, kSideSteps[side]);
    wall.spikeTriggers[side] = trigger;
  }
}

}  // namespace game
