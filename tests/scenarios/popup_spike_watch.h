#pragma once

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "gameplay/objects/spikes_m_controller.h"

namespace test {

// A pop-up spike stands on one tile and strikes only there: half a second after its trigger was touched,
// for a second. A careful player who landed beside it leaves at once, and comes back only once it has
// gone in again.
class PopUpSpikeWatch {
 public:
  static constexpr const char* kTag = "spikesM";
  // Time enough for the swipe and the first tile of the dash away from it.
  static constexpr double kLeavingSeconds = 0.15;

  // Whether the spike strikes a player who is at `at` that many seconds into the dash.
  static bool Strikes(const engine::GameObject& spike, engine::Vec2 at, double seconds, float tile) {
    const auto* controller = spike.GetComponent<game::SpikesMController>();
    if (!controller || controller->attackFinished) return false;
    if (!controller->lethal() && seconds < kLeavingSeconds) return false;
    const engine::Vec2 d = spike.transform().position() - at;
    return std::abs(d.x) < kReachTiles * tile && std::abs(d.y) < kReachTiles * tile;
  }

 private:
  // Its box and the player's touch when they overlap: anything but side by side.
  static constexpr float kReachTiles = 0.95f;
};

}  // namespace test
