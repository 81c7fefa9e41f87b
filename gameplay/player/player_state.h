#pragma once

#include <cstdint>

namespace game {

// What the character's skin shows.
enum class PlayerState : std::uint8_t { Undefined, Arrive, Idle, Jump, LongJump, Run };

// Where the death effect goes.
enum class PositionAlign : std::uint8_t { Stopper, Player, StopperWithShift, Lava };

}  // namespace game
